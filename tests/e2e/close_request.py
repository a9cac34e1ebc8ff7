"""Sends a window the close request a window manager sends for Alt+F4 or a
close box (WM_DELETE_WINDOW) and tells whether the window went.

Usage: close_request.py WINDOW_ID refused|obeyed

"refused": exits 0 when the window is still mapped a second after the
request reached it, 1 when it was unmapped or destroyed before. "obeyed":
exits 0 once the window is unmapped or destroyed (within ten seconds).
Runs with Debian's python3 (python3-xlib).
"""

import select
import sys
import time

from Xlib import X, display
from Xlib.protocol import event

REFUSED_FOR = 1.0
OBEYED_WITHIN = 10.0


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
