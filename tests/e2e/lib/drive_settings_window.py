"""Opens the settings window over AT-SPI and closes it with 記憶, as
assistive technology does where no key can be sent (a Wayland compositor
takes none from outside): chooses 設定 in the main window, waits until the
settings window shows, presses 記憶 and waits until it has gone.

Usage: drive_settings_window.py PID
Exits 1 with the reason when a step fails. Runs with Debian's python3
(pyatspi).
"""

import sys

from gi.repository import Atspi, GLib

from atspi_steps import main_window, node, showing, until

# 設定 runs the settings window's own loop before it answers, so the call
# gets no answer until 記憶: it is let go after this long, and the window
# looked for.
ACTION_MS = 1500


def main():
    pid = int(sys.argv[1])
    app, window = main_window(pid)
    Atspi.set_timeout(ACTION_MS, -1)
    try:
        node(window, "menu item", "設定(C)").queryAction().doAction(0)
    except GLib.GError:
        pass  # no answer while the settings window is open
    settei = until("the settings window did not show",
                   lambda: showing(app, "dialog", "ゾプテラン の設定"))
    node(settei, "push button", "記憶").queryAction().doAction(0)
    until("記憶 left the settings window open",
          lambda: True if showing(app, "dialog", "ゾプテラン の設定") is None else None)
    print("settings window driven: ok")


if __name__ == "__main__":
    main()
