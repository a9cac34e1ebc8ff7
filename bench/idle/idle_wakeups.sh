#!/usr/bin/env bash
# Run by run_idle_bench.sh under its Xvfb: the program left alone under
# openbox, first with its main window (FileSize focused, as it starts), then
# with the day view open beside it, each for DURATION seconds. For each
# phase: every thread's wake-ups (its voluntary and involuntary context
# switches, /proc/<pid>/task/*/status) and the process's write calls (its
# requests to the X server: a redraw is one or more), over the phase.
# ACCESSIBILITY=1: with the accessibility bus up and Qt speaking AT-SPI, as
# under a screen reader.
source "$(dirname "$0")/../../tests/e2e/lib/e2e.sh"
duration=${DURATION:-60}
settle=${SETTLE:-3}
script_cleanup() {
  stop_window_manager
  stop_accessibility_bus
}

make_program_folder
# 1000 KB at the present time: the clock labels run, as they do by default.
printf '%s\r\n' "[RYOUKIN]" "FileSize=1000" >"$PROGRAM_FOLDER/ZOPTERAN.INI"
start_window_manager openbox
[[ ${ACCESSIBILITY:-0} == 1 ]] && start_accessibility_bus

# "<tid> <name> <switches>" for each thread, then "writes <count>".
counters() {
  local task name switches
  for task in /proc/"$PROGRAM_PID"/task/*; do
    name=$(tr ' ' '_' <"$task/comm")
    switches=$(awk '/^(non)?voluntary_ctxt_switches/ { n += $2 } END { print n }' "$task/status")
    echo "${task##*/} $name $switches"
  done
  awk '$1 == "syscw:" { print "writes", $2 }' "/proc/$PROGRAM_PID/io"
}
# With perf (as root, or perf_event_paranoid below 2): the same span's
# context switches and system calls of every thread, one that ends within
# it included.
perf_line() {  # phase
  awk -v phase="$1" '$2 == "context-switches" { s = $1 } $2 == "raw_syscalls:sys_enter" { c = $1 }
    END { if (s != "") printf "%s, perf: %s context switches, %s system calls\n", phase, s, c }' \
    "$PROGRAM_FOLDER/perf"
}
measure() {  # phase
  sleep "$settle"
  counters >"$PROGRAM_FOLDER/before"
  if command -v perf >/dev/null &&
    perf stat -x ' ' -o "$PROGRAM_FOLDER/perf" -e context-switches,raw_syscalls:sys_enter \
      -p "$PROGRAM_PID" -- sleep "$duration" 2>/dev/null; then
    :
  else
    rm -f "$PROGRAM_FOLDER/perf"
    sleep "$duration"
  fi
  counters >"$PROGRAM_FOLDER/after"
  awk -v phase="$1" -v seconds="$duration" '
    NR == FNR { before[$1] = $NF; next }
    { d = $NF - ($1 in before ? before[$1] : 0) }
    $1 == "writes" { writes = d; next }
    { total += d; threads = threads sprintf(" %s %d,", $2, d) }
    END { sub(/,$/, "", threads)
          printf "%s, %d s: %d wake-ups (%s), %d writes\n", phase, seconds, total, substr(threads, 2), writes }
  ' "$PROGRAM_FOLDER/before" "$PROGRAM_FOLDER/after"
  [[ ! -s $PROGRAM_FOLDER/perf ]] || perf_line "$1"
}

start_program
main=$(wait_window "ゾプテラン")
active_is() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }
retry 10 active_is "$main" || xdotool windowactivate --sync "$main"
measure "main window"

# The day view from FileSize's menu (Shift+F10, D), as a user opens it.
before=$(program_windows)
xdotool key shift+F10
wait_new_window "$before" >/dev/null
xdotool key d
wait_window "時刻別の料金" >/dev/null
measure "day view open"
