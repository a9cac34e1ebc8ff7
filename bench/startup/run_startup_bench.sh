#!/usr/bin/env bash
# The start-up of the program users start against a bare Qt window with one
# Japanese label, under a private Xvfb: both run under the same preloaded
# hook (first_sight_hook.cpp), which ends each the moment its first window
# is on the screen. The program is the real binary in a program folder of
# its own with a typical user's settings file, its one-copy lock included.
#
# A shared machine drifts in speed over a minute, and hyperfine runs all of
# one command before the other, so the runs are split into rounds that
# alternate which command goes first, and all the runs of each command are
# pooled: the ratio of the two pooled medians is the figure to quote. Each
# round's own ratio is printed too, to show how much the machine moved.
#
# Figures: time to the first window mapped (exposed) and to its first paint
# (hyperfine), instructions to the first paint (callgrind, the main
# process's "Collected", alternating too), peak memory (/usr/bin/time, the
# median of five each, alternating), and the hand-over: a second start of
# the program beside a running copy, to its end.
# Usage: bench/startup/run_startup_bench.sh [build folder, default build/release] [program]
#   program: the binary to measure, default <build>/src/app/zopteran
# Environment: ROUNDS (default 10), RUNS per command and round (default 10),
#   COUNT_ROUNDS (callgrind runs of each, default 3; 0 leaves them out).
set -euo pipefail
build=${1:-build/release}
program=${2:-$build/src/app/zopteran}
rounds=${ROUNDS:-10}
runs=${RUNS:-10}
count_rounds=${COUNT_ROUNDS:-3}
[[ $rounds =~ ^[1-9][0-9]*$ && $runs =~ ^[1-9][0-9]*$ && $count_rounds =~ ^[0-9]+$ ]] ||
  { echo "ROUNDS and RUNS must be positive whole numbers, COUNT_ROUNDS a whole number"; exit 1; }
bare=$build/bench/startup/startup_bench_bare
hook=$build/bench/startup/first_sight_hook.so
for tool in hyperfine Xvfb /usr/bin/time valgrind; do
  command -v "$tool" >/dev/null ||
    { echo "needs $tool (apt-get install hyperfine xvfb time valgrind)"; exit 1; }
done
for file in "$program" "$bare" "$hook"; do
  [[ -f $file ]] || { echo "no $file: build it first (cmake --build --preset release)"; exit 1; }
done
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program folder: the binary and the settings file beside it, as a user
# who unpacked it has them. Its runtime folder is the bench's own, emptied
# before every run: the hook's _exit leaves the lock behind.
mkdir -p "$work/program" "$work/config"
mkdir -m 700 "$work/runtime"
cp "$program" "$work/program/zopteran"
cp "$here/typical_settings.ini" "$work/program/ZOPTERAN.INI"
hook=$(cd "$(dirname "$hook")" && pwd)/$(basename "$hook")
bare=$(cd "$(dirname "$bare")" && pwd)/$(basename "$bare")

# The paths reach the inner shell as arguments, never as part of its text.
bash "$here/../../tests/e2e/with_xvfb.sh" bash -c '
  set -e
  rounds=$1 runs=$2 count_rounds=$3 work=$4 bare=$5 hook=$6
  program=$work/program/zopteran
  export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
  clean="find $work/runtime -mindepth 1 -delete"
  for round in $(seq 1 "$rounds"); do
    if (( round % 2 )); then order=("$bare" "$program"); else order=("$program" "$bare"); fi
    for sight in map paint; do
      FIRST_SIGHT=$sight LD_PRELOAD=$hook hyperfine --warmup 2 --runs "$runs" -N --style none \
        --prepare "$clean" --export-csv "$work/$sight$round.csv" \
        --export-json "$work/$sight$round.json" "${order[@]}" >/dev/null
    done
  done
  for round in $(seq 1 "$count_rounds"); do
    if (( round % 2 )); then order=("$bare" "$program"); else order=("$program" "$bare"); fi
    for exe in "${order[@]}"; do
      $clean
      LD_PRELOAD=$hook valgrind --tool=callgrind --callgrind-out-file=/dev/null "$exe" 2>&1 |
        sed -n "s/.*Collected : \([0-9]*\).*/$(basename "$exe") \1/p" >>"$work/instructions"
    done
  done
  for i in 1 2 3 4 5; do
    for exe in "$bare" "$program"; do
      $clean
      LD_PRELOAD=$hook /usr/bin/time -f "$(basename "$exe") %M" "$exe" 2>>"$work/peak" >/dev/null
    done
  done
  # The hand-over: a copy runs (no hook), and each start beside it asks it
  # to the front and ends.
  $clean
  "$program" >/dev/null 2>&1 &
  first=$!
  for i in $(seq 100); do
    compgen -G "$work/runtime/*.socket" >/dev/null && break
    sleep 0.1
  done
  hyperfine --warmup 2 --runs "$((runs * 3))" -N --style none \
    --export-json "$work/handover.json" "$program" >/dev/null || status=$?
  kill "$first"
  wait "$first" || true
  exit "${status:-0}"
' bench "$rounds" "$runs" "$count_rounds" "$work" "$bare" "$hook"

# Every single run, from the JSON exports: "<command> <seconds>" lines.
times_of() {  # json files...
  for json in "$@"; do
    awk '/"command":/ { split($0, q, "\""); command = q[4] }
         /"times": \[/ { in_times = 1; next }
         in_times && /\]/ { in_times = 0 }
         in_times { gsub(/[ ,]/, ""); print command, $0 }' "$json"
  done
}
median() {  # command, file of "<command> <value>" lines
  awk -v c="$1" '$1 == c { print $2 }' "$2" | sort -g |
    awk '{ t[NR] = $1 } END { print (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}
program=$work/program/zopteran
for sight in map paint; do
  # Each CSV: command,mean,stddev,median,user,system,min,max (seconds).
  for round in $(seq 1 "$rounds"); do
    awk -F, -v bare="$bare" -v round="$round" -v sight="$sight" '
      NR > 1 { if ($1 == bare) b = $4; else p = $4 }
      END { printf "%-5s round %2d: bare %5.1f ms, program %5.1f ms, program / bare %.3f\n",
            sight, round, b * 1000, p * 1000, p / b }' "$work/$sight$round.csv"
  done
  times_of "$work/$sight"*.json >"$work/times"
  awk -v b="$(median "$bare" "$work/times")" -v p="$(median "$program" "$work/times")" \
    -v n="$((rounds * runs))" -v sight="$sight" 'BEGIN {
    printf "to the first %s, medians of %d runs each: bare %.1f ms, program %.1f ms, program / bare %.3f\n",
           sight, n, b * 1000, p * 1000, p / b }'
done
if [[ -s $work/instructions ]]; then
  awk '$1 == "startup_bench_bare" { b += $2; nb++ } $1 == "zopteran" { p += $2; np++ }
    END { printf "instructions to the first paint, means of %d runs each: bare %.1f M, program %.1f M, program / bare %.3f\n",
          nb, b / nb / 1e6, p / np / 1e6, (p / np) / (b / nb) }' "$work/instructions"
fi
awk -v b="$(median startup_bench_bare "$work/peak")" -v p="$(median zopteran "$work/peak")" 'BEGIN {
  printf "peak RSS, medians of 5 each: bare %.1f MiB, program %.1f MiB, program - bare %+.1f MiB\n",
         b / 1024, p / 1024, (p - b) / 1024 }'
times_of "$work/handover.json" >"$work/times"
awk -v h="$(median "$program" "$work/times")" -v n="$((runs * 3))" 'BEGIN {
  printf "hand-over, a start beside a running copy to its end, median of %d runs: %.1f ms\n",
         n, h * 1000 }'
