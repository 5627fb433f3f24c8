#!/usr/bin/python3
"""The built game on a real X server: a private Xvfb with a window manager.

Checks that the window opens maximised with the frame, the boxes, the cells and the buttons at
their places and in their colours, that a digit typed with a real key event is drawn, and that
closing the window ends the program by itself with status 0. Saves the screenshot that the
README shows (see scripts/screenshot).

    real_x_test.py GAME [--screenshot PNG]

Exits 77 (skipped) only where Xvfb cannot start.
"""

import argparse
import subprocess
import sys

from harness import expect, run_on_private_display, wait_for, xwin
from xwin import cell_rect

FRAME = xwin.FRAME_COLOUR
BOX = (192, 192, 255)
BUTTON = (0, 255, 255)
GIVEN = (255, 0, 255)
TEXT = (0, 0, 0)


def count_in(image, rect, colour):
    x0, y0, width, height = rect
    return sum(1 for y in range(y0, y0 + height) for x in range(x0, x0 + width)
               if image.pixel(x, y) == colour)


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

        left, top, _, _ = cell_rect(1)
        screen.click(x + left + 25, y + top + 22)
        screen.key("7")
        wait_for(lambda: count_in(screen.grab(*screen.rectangle(window)), cell_rect(1), TEXT) > 20,
                 "the typed 7 to be drawn")
        print("ok: the digit typed with a real key event is drawn")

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
