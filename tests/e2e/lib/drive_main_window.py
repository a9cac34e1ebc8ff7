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

from atspi_steps import main_window, node, until


def text_of(found):
    text = found.queryText()
    return text.getText(0, text.characterCount)


def main():
    pid, typed = int(sys.argv[1]), sys.argv[2]
    _, window = main_window(pid)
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
