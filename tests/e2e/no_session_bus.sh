#!/usr/bin/env bash
# Started where no session bus runs (DBUS_SESSION_BUS_ADDRESS unset, none in
# the runtime folder) and ended with 終了, the program leaves no process of
# its own behind: neither a child nor a bus that libdbus would autolaunch for
# the X display (dbus-launch, dbus-daemon) when Qt's accessibility bridge
# asks for one. The run's processes are known by a variable of this run's
# own in their environment, which every process started on the program's
# behalf inherits, so no other test's processes are ever counted.
source "$(dirname "$0")/lib/e2e.sh"
command -v dbus-launch >/dev/null || { echo "SKIP: no dbus-launch (Debian package dbus-x11)"; exit 77; }
make_program_folder
runtime="$PROGRAM_FOLDER/runtime"
mkdir -m 700 "$runtime"
mark="ZOPTERAN_RUN_MARK=$PROGRAM_FOLDER"

# The processes whose environment holds the mark, the program itself aside;
# "pid command" per line.
marked_processes() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    [[ $pid == "${PROGRAM_PID:-}" ]] && continue
    # A process may end, or belong to another user, as it is read.
    if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "$mark"; then
      echo "$pid $({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null)"
    fi
  done
}
# Whatever a failed run leaves is ended here, and only that.
script_cleanup() {
  local pid
  for pid in $(marked_processes | cut -d' ' -f1); do kill "$pid" 2>/dev/null || true; done
}

env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$runtime" "$mark" QT_QPA_PLATFORM=xcb \
  ASAN_OPTIONS=detect_leaks=0 "$PROGRAM_FOLDER/zopteran" >"$PROGRAM_FOLDER/stdout.log" 2>&1 &
PROGRAM_PID=$!
program_started
main=$(wait_window "ゾプテラン")
# The window is up, so the accessibility bridge has asked for its bus; a
# bus started on the program's behalf would be running by now.
running=$(marked_processes)
[[ -z $running ]] || fail "the program started:
$running"
quit_program "$main"
# A daemon forked off by a launcher may take a moment to show.
sleep 1
left=$(marked_processes)
[[ -z $left ]] || fail "the program left behind:
$left"
echo "no process left: ok"
