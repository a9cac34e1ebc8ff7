#!/usr/bin/env bash
# Under a desktop with a global menu (a registrar of menus owns its name on
# the session bus), the main window keeps its menu bar: it is laid out with
# the window, which stays as tall as designed, and the program neither hands
# its menus to the registrar nor asks the bus whether one runs, a question
# that would cost every start a round trip to the bus.
source "$(dirname "$0")/lib/e2e.sh"
command -v dbus-monitor >/dev/null || { echo "SKIP: no dbus-monitor (Debian package dbus-bin)"; exit 77; }
/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null ||
  { echo "SKIP: no GObject introspection for Python (Debian package python3-gi)"; exit 77; }
make_program_folder
registrar_log="$PROGRAM_FOLDER/registrar.log"
questions="$PROGRAM_FOLDER/questions.log"
: >"$registrar_log"
/usr/bin/python3 "$E2E_LIB/global_menu_registrar.py" "$registrar_log" &
REGISTRAR_PID=$!
dbus-monitor --session \
  "type='method_call',interface='org.freedesktop.DBus',member='NameHasOwner'" >"$questions" 2>&1 &
MONITOR_PID=$!
script_cleanup() {
  kill "$REGISTRAR_PID" "$MONITOR_PID" 2>/dev/null || true
  wait "$REGISTRAR_PID" "$MONITOR_PID" 2>/dev/null || true
}
retry 10 grep -qx ready "$registrar_log" || fail "the registrar did not take its name"
# The monitor listens once it has seen a question of this script's own.
seen_by_monitor() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:io.github.zopteran.MonitorCheck >/dev/null
  grep -q 'io.github.zopteran.MonitorCheck' "$questions"
}
retry 10 seen_by_monitor || fail "dbus-monitor did not start"

start_program
main=$(wait_window "ゾプテラン")
# By the time the window shows, the accessibility bridge has asked whether
# its own bus runs: the monitor saw the program's questions.
retry 10 grep -q '"org.a11y.Bus"' "$questions" || fail "no question of the program was seen"
eval "$(xdotool getwindowgeometry --shell "$main")"
screenshot "$main" global_menu
# The client area alone is 199 pixels high; the menu bar stands above it.
((HEIGHT >= 199 + 12)) || fail "the window is ${HEIGHT} pixels high: its menu bar went away"
quit_program "$main"

! grep -q 'AppMenu' "$questions" || fail "the program asked whether a global menu runs:
$(grep -A1 NameHasOwner "$questions" | grep -B1 AppMenu)"
! grep -q 'RegisterWindow' "$registrar_log" || fail "the program handed its menus over:
$(cat "$registrar_log")"
echo "menu bar kept in a ${HEIGHT}-pixel window, no question of the global menu: ok"
