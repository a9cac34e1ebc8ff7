#!/usr/bin/env bash
# A session on a Wayland compositor (weston, headless) with no platform
# chosen for the program. With Xwayland there it runs on X11, where the
# windows go where the file puts them; without (no X display) it runs on
# Wayland, and as it ends on SIGTERM it keeps the windows' stored edges,
# which it can neither apply nor read there. Every other key is what the same
# steps store on the test's own X server.
# The steps go over AT-SPI, since weston takes no key from outside: FileSize
# gets a size and 実行 runs the calculation that Enter in FileSize runs; on
# X11 設定 then opens the settings window and 記憶 closes it.
# Needs the test's X server for the X11 run (with_xvfb.sh).
source "$(dirname "$0")/lib/e2e.sh"
python=/usr/bin/python3
command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  { echo "SKIP: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || fail "no pyatspi (Debian package python3-pyatspi)"

WESTON_PID=""
script_cleanup() {
  [[ -z $WESTON_PID ]] || kill "$WESTON_PID" 2>/dev/null || true
  stop_accessibility_bus
}
make_program_folder
start_accessibility_bus
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"

# The steps, on whichever platform the program runs; it ends as a session
# ends it.
drive_and_end() {  # what, file size (2048 unless given), "settings" for 設定 and 記憶
  "$python" "$E2E_LIB/drive_main_window.py" "$PROGRAM_PID" "${2:-2048}" ||
    fail "$1: not driven"
  if [[ ${3:-} == settings ]]; then
    "$python" "$E2E_LIB/drive_settings_window.py" "$PROGRAM_PID" ||
      fail "$1: settings window not driven"
  fi
  kill -TERM "$PROGRAM_PID"
  wait_exit
  [[ $PROGRAM_STATUS -eq 0 ]] || fail "$1: exit status $PROGRAM_STATUS"
}

# The file a session that places its windows leaves, with both windows away
# from their design places.
start_program
quit_program "$(wait_window "ゾプテラン")"
sed -i '/^\[RYOUKIN\]/,/^\[SETTEI\]/ { s/^Top=.*/Top=3000\r/; s/^Left=.*/Left=1500\r/ }
  /^\[SETTEI\]/,$ { s/^Top=.*/Top=450\r/; s/^Left=.*/Left=600\r/ }' "$ini"
cp "$ini" "$PROGRAM_FOLDER/placed.ini"

# The same steps on X11, where the windows stand where the file puts them.
start_program
wait_window "ゾプテラン" >/dev/null
drive_and_end "X11" 2048 settings
cp "$ini" "$PROGRAM_FOLDER/x11.ini"
cmp -s "$PROGRAM_FOLDER/x11.ini" "$PROGRAM_FOLDER/placed.ini" &&
  fail "the X11 run stored nothing new: the steps did not reach the program"

# weston on a runtime folder of its own, with Xwayland for X11 clients.
runtime="$PROGRAM_FOLDER/runtime"
mkdir -m 700 "$runtime"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=zopteran --xwayland \
  --width=1280 --height=1024 --idle-time=0 --log="$PROGRAM_FOLDER/weston.log" &
WESTON_PID=$!
compositor_up() {
  [[ -S $runtime/zopteran ]] && grep -q 'xserver listening on display' "$PROGRAM_FOLDER/weston.log"
}
retry 10 compositor_up || fail "weston did not come up: $(cat "$PROGRAM_FOLDER/weston.log")"
xwayland=$(grep -o 'xserver listening on display :[0-9]*' "$PROGRAM_FOLDER/weston.log" |
  awk '{ print $NF }')
start_in_session() {  # DISPLAY, or nothing for none
  env -u DISPLAY -u QT_QPA_PLATFORM ${1:+DISPLAY=$1} XDG_RUNTIME_DIR="$runtime" \
    WAYLAND_DISPLAY=zopteran ASAN_OPTIONS=detect_leaks=0 "$PROGRAM_FOLDER/zopteran" \
    >"$PROGRAM_FOLDER/stdout.log" 2>&1 &
  PROGRAM_PID=$!
  program_started
}

positions() { grep -E '^(Top|Left)=' "$1"; }
others() { grep -vE '^(Top|Left)=' "$1"; }

# Xwayland there: the program is an X11 client of it (its window is one of
# Xwayland's), and both windows keep their stored places over five runs with
# 設定 and 記憶, as on any X11 desktop. weston's window manager reports no
# frame extents, puts the settings window where it likes and answers its move
# with a place inside the frame: the program cannot know where it stands.
cp "$PROGRAM_FOLDER/placed.ini" "$ini"
# Each run a size other than the run before, so that 実行 shows new results.
sizes=(10000 30000 10000 30000 2048)
for cycle in 1 2 3 4 5; do
  start_in_session "$xwayland"
  DISPLAY=$xwayland wait_window "ゾプテラン" >/dev/null
  drive_and_end "Xwayland run $cycle" "${sizes[cycle - 1]}" settings
  [[ "$(positions "$ini")" == "$(positions "$PROGRAM_FOLDER/placed.ini")" ]] ||
    fail "Xwayland run $cycle moved a window: $(positions "$ini" | tr '\r\n' '  ')"
done
cp "$ini" "$PROGRAM_FOLDER/xwayland.ini"

# No X display: the program runs on Wayland itself.
cp "$PROGRAM_FOLDER/placed.ini" "$ini"
start_in_session ""
drive_and_end "Wayland"

[[ "$(positions "$ini")" == "$(positions "$PROGRAM_FOLDER/placed.ini")" ]] ||
  fail "the Wayland run stored edges it cannot know: $(positions "$ini" | tr '\r\n' '  ')"
[[ "$(others "$ini")" == "$(others "$PROGRAM_FOLDER/x11.ini")" ]] ||
  fail "the Wayland run stored other keys than the X11 run: $(diff <(others "$ini") \
    <(others "$PROGRAM_FOLDER/x11.ini") | tr '\r\n' '  ')"
[[ "$(positions "$PROGRAM_FOLDER/x11.ini")" == "$(positions "$PROGRAM_FOLDER/placed.ini")" ]] ||
  fail "the X11 run moved a window: $(positions "$PROGRAM_FOLDER/x11.ini" | tr '\r\n' '  ')"
[[ "$(cat "$PROGRAM_FOLDER/xwayland.ini")" == "$(cat "$PROGRAM_FOLDER/x11.ini")" ]] ||
  fail "the Xwayland run stored otherwise than X11: $(diff "$PROGRAM_FOLDER/xwayland.ini" \
    "$PROGRAM_FOLDER/x11.ini" | tr '\r\n' '  ')"
expect_all_keys "$ini"
echo "Wayland session: ok"
