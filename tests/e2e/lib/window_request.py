"""Sends a window the close request a window manager sends for Alt+F4 or a
close box (WM_DELETE_WINDOW) and tells whether the window went; or asks the
window manager to minimise it, as a minimise box does, and tells whether it
stayed minimised.

Usage: window_request.py WINDOW_ID refused|obeyed|minimise

"refused": exits 0 when the window is still mapped a second after the
request reached it, 1 when it was unmapped or destroyed before. "obeyed":
exits 0 once the window is unmapped or destroyed (within ten seconds).
"minimise": exits 0 when the window was not unmapped within a second, or was
mapped again within ten seconds of being unmapped; 1 when it stayed away.
Runs with Debian's python3 (python3-xlib).
"""

import select
import sys
import time

from Xlib import X, display
from Xlib.protocol import event

REFUSED_FOR = 1.0
OBEYED_WITHIN = 10.0


def next_event(screen, window_id, until):
    """The window's next map, unmap or destroy before `until`, or None."""
    while True:
        while screen.pending_events():
            got = screen.next_event()
            if (got.type in (X.MapNotify, X.UnmapNotify, X.DestroyNotify)
                    and got.window.id == window_id):
                return got.type
        left = until - time.monotonic()
        if left <= 0:
            return None
        select.select([screen.fileno()], [], [], left)


def minimise(screen, window):
    # ICCCM: a client asks for iconic state through the root window.
    change_state = screen.intern_atom("WM_CHANGE_STATE")
    iconic = 3
    root = screen.screen().root
    request = event.ClientMessage(window=window, client_type=change_state,
                                  data=(32, [iconic, 0, 0, 0, 0]))
    root.send_event(request, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    screen.sync()
    got = next_event(screen, window.id, time.monotonic() + REFUSED_FOR)
    if got is None:
        return 0
    if got == X.UnmapNotify and next_event(screen, window.id,
                                           time.monotonic() + OBEYED_WITHIN) == X.MapNotify:
        return 0
    print(f"window {window.id:#x} stayed minimised")
    return 1


def main():
    window_id = int(sys.argv[1], 0)
    wanted = sys.argv[2]
    screen = display.Display()
    window = screen.create_resource_object("window", window_id)
    protocols = screen.intern_atom("WM_PROTOCOLS")
    delete = screen.intern_atom("WM_DELETE_WINDOW")
    if delete not in (window.get_wm_protocols() or []):
        print(f"window {window_id:#x} does not take WM_DELETE_WINDOW")
        return 1
    window.change_attributes(event_mask=X.StructureNotifyMask)
    if wanted == "minimise":
        return minimise(screen, window)
    request = event.ClientMessage(window=window, client_type=protocols,
                                  data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(request, event_mask=X.NoEventMask)
    screen.sync()

    bound = REFUSED_FOR if wanted == "refused" else OBEYED_WITHIN
    end = time.monotonic() + bound
    while True:
        while screen.pending_events():
            got = screen.next_event()
            if got.type in (X.UnmapNotify, X.DestroyNotify) and got.window.id == window_id:
                if wanted == "refused":
                    print(f"window {window_id:#x} went after the close request")
                    return 1
                return 0
        left = end - time.monotonic()
        if left <= 0:
            break
        select.select([screen.fileno()], [], [], left)
    if wanted == "refused":
        return 0
    print(f"window {window_id:#x} did not go after the close request")
    return 1


if __name__ == "__main__":
    sys.exit(main())
