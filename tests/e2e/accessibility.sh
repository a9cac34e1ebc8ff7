#!/usr/bin/env bash
# Over AT-SPI, as a screen reader meets them: every control of the main
# window and of the settings window (opened with 設定) says what it is and
# holds, named by the captions that place it; a failing calculation brings
# the message window up as an alert with its message; the about window's
# texts and button are read. The checks are tables in accessibility.py.
source "$(dirname "$0")/e2e_lib.sh"

# pyatspi is Debian's: another python3 earlier on PATH would not have it.
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || fail "no $launcher (Debian package at-spi2-core)"
command -v dbus-daemon >/dev/null || fail "no dbus-daemon (Debian package dbus-daemon)"
"$python" -c 'import pyatspi' 2>/dev/null || fail "no pyatspi (Debian package python3-pyatspi)"
check() { "$python" "$(dirname "$0")/accessibility.py" "$PROGRAM_PID" "$@"; }

# A session bus of the test's own, with the accessibility bus on it: the
# desktop that runs the tests is neither asked nor changed.
BUS_PID=""
LAUNCHER_PID=""
script_cleanup() {
  [[ -n $LAUNCHER_PID ]] && kill "$LAUNCHER_PID" 2>/dev/null
  [[ -n $BUS_PID ]] && kill "$BUS_PID" 2>/dev/null
  return 0
}
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
BUS_PID=$(sed -n 2p <<<"$bus")
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
export DBUS_SESSION_BUS_ADDRESS
make_program_folder
"$launcher" --launch-immediately >"$PROGRAM_FOLDER/at-spi.log" 2>&1 &
LAUNCHER_PID=$!
accessibility_bus_up() {
  dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}
retry 10 accessibility_bus_up || fail "the accessibility bus did not come up"

# Qt speaks AT-SPI only when asked to, or when a screen reader is running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
start_program
main=$(wait_window "ゾプテラン")
check main || fail "main window"

open_settings "$main"
check settings || fail "settings window"
focus_window "$settei"
xdotool key Return  # 記憶, from the first field
retry 5 window_gone "ゾプテラン の設定" || fail "the settings window did not go away"

focus_window "$main"
check alert || fail "message window"

focus_window "$main"
xdotool key ctrl+a
wait_window "このソフトについて" >/dev/null
check about || fail "about window"
retry 5 window_gone "このソフトについて" || fail "戻る did not put the about window away"

quit_program "$main"
echo "accessibility: ok"
