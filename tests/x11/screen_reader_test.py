#!/usr/bin/python3
"""The built game read the way a screen reader reads it, over the real accessibility bus.

On a private Xvfb and a private session bus, starts the game with accessibility on and, through
AT-SPI, finds the application, its window, its 81 cells, its six buttons and its rules label;
types a digit with a real key event and reads it back; follows the focus event of a Tab; presses
"&Verifica" through the button's action and reads the message box as an alert.

    screen_reader_test.py GAME

Exits 77 (skipped) only where Xvfb or the session bus cannot start.
"""

import os
import shutil
import subprocess
import sys
import time

import harness
from harness import expect, run_on_private_display, xwin

ON_PRIVATE_BUS = "SUDOKU_TEST_PRIVATE_BUS"


def pump(seconds):
    """Lets the accessibility events arrive for a while."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.01)


def wait_for(predicate, what, timeout=15.0):
    return harness.wait_for(predicate, what, timeout, pause=pump)


def find_application(pyatspi, name):
    def search():
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                return application
        return None
    return wait_for(search, f"the application {name!r} on the accessibility bus")


def descendants(pyatspi, node, role):
    return pyatspi.findAllDescendants(node, lambda item: item is not None
                                      and item.getRole() == role)


def run(game):
    import pyatspi

    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    screen = xwin.Screen()
    # A window manager gives the window the keyboard focus, as on a desktop.
    manager = xwin.start_window_manager(screen)
    process = subprocess.Popen([game], env=environment)
    try:
        application = find_application(pyatspi, "Sudoku")
        expect(True, "the application 'Sudoku' is on the accessibility bus")
        window = wait_for(lambda: application.childCount > 0 and application[0], "its window")
        expect(window.getRole() == pyatspi.ROLE_FRAME
               and window.name.startswith("Sudoku = Rompicapo numerico"),
               f"its window reads as a frame named by its caption: {window.name!r}")

        cells = [item for item in descendants(pyatspi, window, pyatspi.ROLE_TEXT)
                 if item.name.startswith("Casella ")]
        expect(len(cells) == 81, f"81 text cells: {len(cells)}")
        expect(len({cell.name for cell in cells}) == 81, "every cell has a name of its own")
        expect(cells[11].name == "Casella 12, riga 2, colonna 3", f"cell 12: {cells[11].name!r}")
        givens = [cell for cell in cells if cell.description == "numero dato"]
        expect(len(givens) == 36, f"36 cells are told apart as givens: {len(givens)}")

        buttons = {button.name: button
                   for button in descendants(pyatspi, window, pyatspi.ROLE_PUSH_BUTTON)}
        expected = {"Info", "Verifica", "Risolvi", "Torna Situazione Iniziale", "Regole",
                    "Aiutami"}
        expect(set(buttons) == expected, f"the six buttons by caption: {sorted(buttons)}")
        labels = [label for label in descendants(pyatspi, window, pyatspi.ROLE_LABEL)
                  if label.name.startswith("  R E G O L A")]
        expect(len(labels) == 1, "the rules label")

        xwin_window = screen.find(xwin.GAME_TITLE_PREFIX)
        screen.wait_drawn(xwin_window)
        screen.key("9")
        text = cells[0].queryText()
        wait_for(lambda: text.getText(0, -1) == "9", "the typed 9 to read back from cell 1")
        print("ok: a digit typed with a real key event reads back through the Text interface")

        focused = []

        def on_focus(event):
            if event.detail1 == 1:
                focused.append(event.source.name)

        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        pump(0.2)
        screen.key("Tab")
        wait_for(lambda: "Casella 2, riga 1, colonna 2" in focused, "the focus event of cell 2")
        print("ok: the focus event names the cell the focus moves to")
        pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")

        action = buttons["Verifica"].queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press"))
        alert = wait_for(lambda: next((child for child in application
                                       if child is not None
                                       and child.getRole() == pyatspi.ROLE_ALERT), None),
                         "the message box")
        texts = [label.name for label in descendants(pyatspi, alert, pyatspi.ROLE_LABEL)]
        expect(alert.name == " Messaggio di errore", f"the alert's title: {alert.name!r}")
        expect("Completare le caselle vuote!" in texts, f"the alert's text: {texts}")
        ok = [button for button in descendants(pyatspi, alert, pyatspi.ROLE_PUSH_BUTTON)]
        expect(len(ok) == 1, "the alert has one button")
        ok[0].queryAction().doAction(0)
        wait_for(lambda: all(child is None or child.getRole() != pyatspi.ROLE_ALERT
                             for child in application), "the message box to close")

        screen.close(xwin_window)
        status = process.wait(timeout=10)
        expect(status == 0, f"the game ends with status {status}")
    finally:
        if process.poll() is None:
            process.kill()
        manager.terminate()


def main():
    game = sys.argv[1]
    if not os.environ.get(ON_PRIVATE_BUS):
        runner = shutil.which("dbus-run-session")
        if not runner:
            return harness.skip("no session bus here (dbus-run-session is not installed)")
        environment = dict(os.environ, **{ON_PRIVATE_BUS: "1"})
        return subprocess.call([runner, "--", sys.executable, __file__, game], env=environment)
    return run_on_private_display(run, game)

if __name__ == "__main__":
    sys.exit(main())
