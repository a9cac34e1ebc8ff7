"""Prints what a screen reader reads in one window of a program over AT-SPI.

Usage: accessible_text.py PID ROLE TITLE

Waits up to 10 s for a showing window of that role and title in the
accessible tree of the program with that process id, then prints the names
of its labels, in the tree's order, each followed by a NUL (a name may hold
line breaks). Exits 1 when no such window shows. Runs with Debian's python3
(pyatspi); the program must speak AT-SPI (start_accessibility_bus).
"""

import sys
import time

import pyatspi


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def window(pid, role, title, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.get_process_id() != pid:
                continue
            for node in app:
                if (node is not None and node.getRoleName() == role and node.name == title
                        and node.getState().contains(pyatspi.STATE_SHOWING)):
                    return node
        time.sleep(0.2)
    sys.exit(f"FAIL: no {role} {title!r} showing in process {pid}")


def main():
    pid, role, title = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    for node in walk(window(pid, role, title)):
        if node.getRoleName() == "label" and node.name:
            sys.stdout.write(node.name + "\0")


if __name__ == "__main__":
    main()
