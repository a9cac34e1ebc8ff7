"""Drives the main window over AT-SPI, as assistive technology does, where no
key can be sent to it (a Wayland compositor takes none from outside):
waits until the window shows, puts TEXT into FileSize and chooses 実行, the
calculation that Enter in FileSize runs, then waits until the results show
the calculation of that size.

Usage: drive_main_window.py PID TEXT
Exits 1 with the reason when a step fails. Runs with Debian's python3
(pyatspi).
"""

import sys
import time

import pyatspi

SECONDS = 10


def until(what, find):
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


def main_window(app):
    for window in app:
        if (window is not None and window.getRoleName() == "frame" and window.name == "ゾプテラン"
                and window.getState().contains(pyatspi.STATE_SHOWING)):
            return window
    return None


def node(window, role, name):
    for found in walk(window):
        if found.getRoleName() == role and found.name == name:
            return found
    sys.exit(f"FAIL: no {role} {name!r}")


def text_of(found):
    text = found.queryText()
    return text.getText(0, text.characterCount)


def main():
    pid, typed = int(sys.argv[1]), sys.argv[2]
    app = until(f"no accessible application with process id {pid}", lambda: application(pid))
    window = until("the main window did not show", lambda: main_window(app))
    size = node(window, "text", "転送ファイル容量")
    if not size.queryEditableText().setTextContents(typed):
        sys.exit("FAIL: FileSize took no text")
    minutes = node(window, "label", "低速回線 アクセス時間(分)")
    before = text_of(minutes)
    calculate = node(window, "menu item", "実行(J)")
    action = calculate.queryAction()
    action.doAction(0)
    until(f"実行 left the access minutes at {before}",
          lambda: True if text_of(minutes) != before else None)
    print("main window driven: ok")


if __name__ == "__main__":
    main()
