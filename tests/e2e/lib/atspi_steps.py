"""The steps the AT-SPI drivers share: finding the program, its windows and
their controls as assistive technology does, each wait bounded."""

import sys
import time

import pyatspi

SECONDS = 10


def until(what, find):
    """find() until it gives something, for at most SECONDS; exits 1 with
    `what` when it never does."""
    end = time.monotonic() + SECONDS
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit(f"FAIL: {what}")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def showing(app, role, name):
    """The window of the application with this role and name that shows."""
    for window in app:
        if (window is not None and window.getRoleName() == role and window.name == name
                and window.getState().contains(pyatspi.STATE_SHOWING)):
            return window
    return None


def node(window, role, name):
    for found in walk(window):
        if found.getRoleName() == role and found.name == name:
            return found
    sys.exit(f"FAIL: no {role} {name!r}")


def main_window(pid):
    """The program's main window once it shows."""
    app = until(f"no accessible application with process id {pid}", lambda: application(pid))
    return app, until("the main window did not show", lambda: showing(app, "frame", "ゾプテラン"))
