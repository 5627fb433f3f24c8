"""Times what the X server sees of a program's windows: when they are mapped and first drawn.

Shared by bench/startup and bench/latency. Watches the server's own events (MapNotify, Expose,
and DAMAGE's DamageNotify for the pixels a client draws), not polls.
"""

import os
import select
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tools"))
import xwin  # noqa: E402,F401  (re-exported for the scripts)

from Xlib import X, Xatom  # noqa: E402
from Xlib.ext import damage  # noqa: E402

REPORT_NON_EMPTY = 3  # one DamageNotify until the damage is subtracted


class Watcher:
    """Follows the top-level windows that appear on the display."""

    def __init__(self, screen):
        self.screen = screen
        self.display = screen.display
        # Windows come and go while they are being watched; their errors are expected.
        self.display.set_error_handler(lambda error, request: None)
        self.display.damage_query_version()
        self.damage_event = self.display.extension_event.DamageNotify
        self.pid_atom = self.display.intern_atom("_NET_WM_PID")
        screen.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()
        self.damages = {}

    def pid_of(self, window):
        try:
            value = window.get_full_property(self.pid_atom, Xatom.CARDINAL)
        except Exception:
            return None
        return value.value[0] if value else None

    def watch(self, window):
        """Asks for the window's map, expose and drawing events."""
        window.change_attributes(event_mask=X.StructureNotifyMask | X.ExposureMask)
        self.damages[window.id] = window.damage_create(REPORT_NON_EMPTY)

    def rearm(self, window_id):
        if window_id in self.damages:
            self.display.damage_subtract(self.damages[window_id])

    def events(self, deadline):
        """Yields (time, event) until the deadline; new top-level windows are watched first."""
        while time.monotonic() < deadline:
            if not self.display.pending_events():
                # Sleeps in the kernel until the server writes: a polling watcher would take
                # processor time from the programs it measures.
                select.select([self.display.fileno()], [], [], max(0.0, deadline - time.monotonic()))
                continue
            event = self.display.next_event()
            now = time.monotonic()
            if event.type == X.CreateNotify:
                self.watch(event.window)
            yield now, event

    def mapped_and_drawn(self, pid, started, timeout=30.0):
        """Seconds from start until the program's first window is mapped, exposed and drawn."""
        mapped = exposed = drawn = None
        window_id = None
        for now, event in self.events(started + timeout):
            if event.type == X.MapNotify and window_id is None \
                    and self.pid_of(event.window) == pid:
                window_id, mapped = event.window.id, now - started
            elif event.type == X.Expose and event.window.id == window_id and exposed is None:
                exposed = now - started
            elif event.type == self.damage_event and event.drawable.id == window_id:
                drawn = now - started
            if drawn is not None and exposed is not None:
                return mapped, exposed, drawn, window_id
        # Under load the watcher can read a window's CreateNotify only after the window has been
        # mapped and drawn, and so never sees either: the caller starts the program again.
        raise TimeoutError("the window was not seen mapped and drawn in time")


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0
