#!/usr/bin/env bash
# Over AT-SPI, as a screen reader meets them: every control of the main
# window and of the settings window (opened with 設定) says what it is and
# holds, named by the captions that place it; a failing calculation brings
# the message window up as an alert with its message; the about window's
# texts and button are read; the day view's readout and savings are read
# for the cursor's minute, and again after Down moved it. The checks are
# tables in accessibility.py; the clock stands at 14:30, so the results read
# exactly.
source "$(dirname "$0")/lib/e2e.sh"

# pyatspi is Debian's: another python3 earlier on PATH would not have it.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || fail "no pyatspi (Debian package python3-pyatspi)"
check() { "$python" "$(dirname "$0")/accessibility.py" "$PROGRAM_PID" "$@"; }
# The release the about window must name, as the program under test has it
# from its build (--version, checked against the project's by
# command_line_no_display).
release=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$ZOPTERAN_BIN" --version)
release=${release%%$'\n'*}
export ZOPTERAN_RELEASE=${release#zopteran }

script_cleanup() { stop_accessibility_bus; }
make_program_folder
start_accessibility_bus
FAKE_CLOCK="2026-12-20 14:30:00" start_program_at_fake_clock
main=$(wait_window "ゾプテラン")
check main || fail "main window"

focus_window "$main"
xdotool key ctrl+t
day_view=$(wait_window "時刻別の料金")
check day 14:30 || fail "day view"
focus_window "$day_view"
xdotool key Down
check day 15:30 || fail "day view after Down"
xdotool key Escape
retry 5 window_gone "時刻別の料金" || fail "Esc left the day view"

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
