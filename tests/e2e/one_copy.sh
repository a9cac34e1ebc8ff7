#!/usr/bin/env bash
# One copy per settings file, under a real window manager: a second start in
# the same folder brings the running copy's main window to the front and ends
# with status 0 without touching the settings file; a copy in another folder
# runs beside it; a copy killed with SIGKILL leaves a lock the next start
# takes over at once; and the copy that listens maps no network library.
# Usage: one_copy.sh openbox|xfwm4|metacity
source "$(dirname "$0")/lib/e2e.sh"
wm=${1:?which window manager}
command -v strace >/dev/null || { echo "SKIP: no strace (Debian package strace)"; exit 77; }

make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
[[ -n "${XDG_RUNTIME_DIR:-}" && -d "$XDG_RUNTIME_DIR" ]] || fail "no private runtime folder"
other_folder=$(mktemp -d)
other_pid=""
script_cleanup() {
  if [[ -n "$other_pid" ]]; then
    kill "$other_pid" 2>/dev/null || true
    wait "$other_pid" 2>/dev/null || true
  fi
  stop_window_manager
  rm -rf "$other_folder"
}
start_window_manager "$wm"

# The visible main window of the process `pid`; empty while there is none.
main_window_of() {
  xdotool search --all --onlyvisible --pid "$1" --name '^ゾプテラン$' 2>/dev/null | head -n1 || true
}
wait_main_window_of() {  # pid
  local id=""
  wait_for_main() {
    id=$(main_window_of "$1")
    [[ -n "$id" ]] || { kill -0 "$1" 2>/dev/null || return 0; false; }
  }
  retry 20 wait_for_main "$1" || fail "no main window of process $1"
  [[ -n "$id" ]] || fail "process $1 ended before it showed its main window"
  echo "$id"
}
active_is() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }
# The window manager's stacking order ends with the topmost window.
topmost_is() {
  local top
  top=$(xprop -root _NET_CLIENT_LIST_STACKING | awk '{print $NF}')
  [[ $((top)) -eq $1 ]]
}
# What the settings file is: its bytes and its change time to the nanosecond.
file_state() { echo "$(md5sum <"$ini") $(stat -c '%y %z' "$ini")"; }

# Starts a second copy in the folder of copy A, which must bring A to the
# front and end with status 0 by itself; `label` names the case.
# Whether xev hears the root window yet: a property of the test's own set
# there shows up in its log once it does.
root_listened() {
  xprop -root -f _ZOPTERAN_E2E_PROBE 8s -set _ZOPTERAN_E2E_PROBE listening
  grep -q '^PropertyNotify' "$other_folder/root_events.log"
}
# Started as a desktop's menu starts it, with a launch id, it ends that
# launch itself, since it shows no window: the startup notification's
# message on the root window. It hands over before it sets up any face or
# window: of the files it opens (strace), none is a font.
second_start_hands_over() {
  local label=$1 status=0 before listener
  before=$(file_state)
  xev -root -event property >"$other_folder/root_events.log" 2>&1 &
  listener=$!
  retry 5 root_listened || fail "$label: xev does not listen on the root window"
  DESKTOP_STARTUP_ID="one-copy-${label// /-}_TIME0" ASAN_OPTIONS=detect_leaks=0 \
    QT_QPA_PLATFORM=xcb timeout 20 strace -f -qq -e trace=open,openat -o "$other_folder/second.trace" \
    "$PROGRAM_FOLDER/zopteran" >"$PROGRAM_FOLDER/second.log" 2>&1 || status=$?
  retry 5 grep -q '(_NET_STARTUP_INFO_BEGIN)' "$other_folder/root_events.log" ||
    { kill "$listener"; fail "$label: the second copy did not end its launch"; }
  kill "$listener"
  wait "$listener" 2>/dev/null || true
  ((status == 0)) || fail "$label: the second copy ended with $status: $(cat "$PROGRAM_FOLDER/second.log")"
  grep -q 'libQt6Core' "$other_folder/second.trace" || fail "$label: strace saw no file opened"
  local fonts
  fonts=$(grep -Eo '"[^"]*\.(ttf|otf|ttc|pfb)"' "$other_folder/second.trace" | head -n3) || true
  [[ -z "$fonts" ]] || fail "$label: the second copy set up faces before it handed over: $fonts"
  [[ ! -s "$PROGRAM_FOLDER/second.log" ]] ||
    fail "$label: the second copy said: $(cat "$PROGRAM_FOLDER/second.log")"
  program_running || fail "$label: the running copy ended"
  [[ "$(file_state)" == "$before" ]] || fail "$label: the second copy touched the settings file"
  retry 5 state_is "$main" Normal || fail "$label: the running copy's window is not restored"
  retry 20 active_is "$main" ||
    fail "$label: the active window is $(xdotool getactivewindow 2>&1), not the running copy's $main"
  retry 5 topmost_is "$main" || fail "$label: the running copy's window is not on top"
}

# Copy A, the active window once the window manager has it.
start_program
main=$(wait_main_window_of "$PROGRAM_PID")
# A loaded machine can keep the window manager from focusing a new window at
# once (xfwm4 was seen to take longer than 5 s); A being active is only where
# the case starts, so it is asked for once more before giving up.
retry 5 active_is "$main" || { xdotool windowactivate "$main" 2>/dev/null; retry 20 active_is "$main"; } ||
  fail "copy A never became the active window"
[[ -f "$ini" ]] || fail "no settings file after start-up"

# Its lock and socket lie in the runtime folder, not beside the program.
locks=("$XDG_RUNTIME_DIR"/zopteran-*.lock)
[[ ${#locks[@]} -eq 1 && -f "${locks[0]}" ]] || fail "no lock in the runtime folder: $(ls -a "$XDG_RUNTIME_DIR")"
[[ -S "${locks[0]%.lock}.socket" ]] || fail "no socket beside the lock: $(ls -a "$XDG_RUNTIME_DIR")"
stray=$(find "$PROGRAM_FOLDER" -maxdepth 1 \( -name '*.lock' -o -type s \) | head -n1)
[[ -z "$stray" ]] || fail "a lock or socket in the program folder: $stray"

# A copy that has run for an hour holds its lock as firmly as a new one.
touch -d '1 hour ago' "${locks[0]}"

# Minimised, then started again in the same folder.
xdotool windowminimize --sync "$main"
retry 5 state_is "$main" Iconic || fail "copy A could not be minimised"
second_start_hands_over "minimised"

# The lock and its socket, the hand-over served included, load nothing of a
# network library: the running copy maps none.
network=$(grep -Eo '[^/]*(libQt6Network|libkrb5|libgssapi|libproxy)[^ ]*' "/proc/$PROGRAM_PID/maps" |
  sort -u | tr '\n' ' ') || true
[[ -z "$network" ]] || fail "the running copy maps $network"
grep -q 'libQt6Core' "/proc/$PROGRAM_PID/maps" || fail "no libraries read from /proc/$PROGRAM_PID/maps"

# A copy in another folder, with a settings file of its own, runs beside A
# and covers it; a second start in A's folder brings A back over it.
cp "$ZOPTERAN_BIN" "$other_folder/zopteran"
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$other_folder/config" \
  "$other_folder/zopteran" >"$other_folder/stdout.log" 2>&1 &
other_pid=$!
other_main=$(wait_main_window_of "$other_pid")
retry 20 active_is "$other_main" || fail "the copy in another folder did not come to the front"
[[ -f "$other_folder/ZOPTERAN.INI" ]] || fail "the copy in another folder has no settings file"
[[ $(find "$XDG_RUNTIME_DIR" -name 'zopteran-*.lock' | wc -l) -eq 2 ]] ||
  fail "two settings files, not two locks: $(ls -a "$XDG_RUNTIME_DIR")"
program_running || fail "copy A ended when another folder's copy started"
second_start_hands_over "covered"
kill -0 "$other_pid" 2>/dev/null || fail "the copy in another folder ended"

# Killed, so its lock and socket stay behind: the next start takes them over
# and runs (a copy that took the lock for live would wait for an answer and
# end with status 1 instead).
kill -KILL "$PROGRAM_PID"
wait "$PROGRAM_PID" 2>/dev/null || true
[[ -f "${locks[0]}" ]] || fail "the killed copy's lock is gone; nothing is taken over"
start_program
main=$(wait_main_window_of "$PROGRAM_PID")
[[ -S "${locks[0]%.lock}.socket" ]] || fail "the new copy does not listen"
second_start_hands_over "after a killed copy"

# Each copy ends through its own shutdown (SIGTERM, as the session's end
# sends it), and the lock goes with the copy that held it.
kill -TERM "$PROGRAM_PID"
wait_exit
((PROGRAM_STATUS == 0)) || fail "copy A ended with $PROGRAM_STATUS"
[[ ! -e "${locks[0]}" ]] || fail "the lock outlived the copy that held it"
status=0
kill -TERM "$other_pid"
wait "$other_pid" || status=$?
other_pid=""
((status == 0)) || fail "the copy in another folder ended with $status"
echo "one copy: ok"
