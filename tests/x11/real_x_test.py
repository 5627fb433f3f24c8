#!/usr/bin/python3
"""The built game on a real X server: a private Xvfb with a window manager.

Checks that the window opens maximised with the frame, the boxes, the cells and the buttons at
their places and in their colours, that a digit typed with a real key event is drawn, that moving
into a given cell (a click, or Tab from the cell before it) is answered by one "qui non va bene"
box and the focus lands on the first empty cell, and that closing the window ends the program by
itself with status 0. Saves the screenshot that the
README shows (see scripts/screenshot).

    real_x_test.py GAME [--screenshot PNG]

Exits 77 (skipped) only where Xvfb cannot start.
"""

import argparse
import subprocess
import sys
import time

from harness import expect, run_on_private_display, wait_for, xwin
from xwin import cell_rect

FRAME = xwin.FRAME_COLOUR
BOX = (192, 192, 255)
BUTTON = (0, 255, 255)
GIVEN = (255, 0, 255)
TEXT = (0, 0, 0)
BOX_TITLE = "Sudoku"  # a message box without a title of its own shows the application's


def count_in(image, rect, colour):
    x0, y0, width, height = rect
    return sum(1 for y in range(y0, y0 + height) for x in range(x0, x0 + width)
               if image.pixel(x, y) == colour)


def has_digit(screen, window, index):
    # The text cursor alone is about 21 dark pixels; a bold digit is more than 45.
    return count_in(screen.grab(*screen.rectangle(window)), cell_rect(index), TEXT) > 35


def enter_given_cell(screen, window, move, landing, digit):
    """Moves into a given cell; expects one box, then the focus on the landing cell."""
    move()
    boxes = wait_for(lambda: screen.titled(BOX_TITLE), "the 'qui non va bene' box")
    expect(len(boxes) == 1, "one box answers the move into a given cell")
    screen.key("Return")
    wait_for(lambda: not screen.titled(BOX_TITLE), "the box to close")
    # The focus that comes back to the given cell when the box closes must not raise a second.
    time.sleep(0.5)
    expect(not screen.titled(BOX_TITLE), "no second box after the first closed")
    screen.key(digit)
    wait_for(lambda: has_digit(screen, window, landing), f"the {digit} typed into cell {landing + 1}")
    print(f"ok: the focus landed on the first empty cell, {landing + 1}")


def run(game, screenshot):
    screen = xwin.Screen()
    manager = xwin.start_window_manager(screen)
    process = subprocess.Popen([game])
    try:
        window = screen.find(xwin.GAME_TITLE_PREFIX)
        frame = screen.top_level(window)
        wait_for(lambda: {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
                 <= screen.states(window), "the maximised state")
        screen_width, screen_height = screen.size()
        wait_for(lambda: screen.rectangle(window)[2] > screen_width * 0.95,
                 "the window to fill the screen's width")
        x, y, width, height = screen.rectangle(window)
        expect(height > screen_height * 0.9, f"the window fills the screen: {width} x {height}")
        expect(screen.has_property(window, "_NET_WM_ICON"), "the window shows its icon")

        image = screen.wait_drawn(window)
        if screenshot:
            screen.grab(*screen.rectangle(frame)).save_png(screenshot)
            print("saved", screenshot)
        expect(image.pixel(174, 104) == FRAME, "the frame's colour shows between two boxes")
        expect(image.pixel(10, 22) == BOX, "a box's colour shows between its cells")
        expect(image.pixel(33, 505) == BUTTON, "the first button's face is painted cyan")
        expect(image.pixel(450, 505) == BUTTON, "the last button's face is painted cyan")
        expect(count_in(image, cell_rect(2), GIVEN) > 20, "the given 4 is drawn in magenta")
        expect(count_in(image, cell_rect(1), TEXT) == 0, "cell 2 starts empty")

        def click_cell(index):
            def click():
                left, top, _, _ = cell_rect(index)
                x, y, _, _ = screen.rectangle(window)
                screen.click(x + left + 25, y + top + 22)
            return click

        def focus_empty_cell(index):
            click_cell(index)()
            wait_for(lambda: 0 < count_in(screen.grab(*screen.rectangle(window)), cell_rect(index),
                                          TEXT) <= 35, f"the text cursor in cell {index + 1}")

        focus_empty_cell(1)
        screen.key("7")
        wait_for(lambda: has_digit(screen, window, 1), "the typed 7 to be drawn")
        print("ok: the digit typed with a real key event is drawn")

        # A click into the given 4 of cell 3: cell 1 is the first empty cell.
        enter_given_cell(screen, window, click_cell(2), 0, "9")
        # Tab from cell 4 into the given 3 of cell 5: cell 4 is filled first, so cell 6 is the
        # first empty cell.
        focus_empty_cell(3)
        screen.key("5")
        wait_for(lambda: has_digit(screen, window, 3), "the 5 typed into cell 4")
        enter_given_cell(screen, window, lambda: screen.key("Tab"), 5, "7")

        screen.close(window)
        status = process.wait(timeout=10)
        expect(status == 0, f"closing the window ends the program with status {status}")
    finally:
        if process.poll() is None:
            process.kill()
        manager.terminate()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("game")
    parser.add_argument("--screenshot", help="where to save the picture of the window")
    arguments = parser.parse_args()
    return run_on_private_display(run, arguments.game, arguments.screenshot)

if __name__ == "__main__":
    sys.exit(main())
