#!/usr/bin/env bash
# Times the real start-up against the bare Qt window with hyperfine under a
# private Xvfb, and reads the peak memory of each.
#
# A shared machine drifts in speed over a minute, and hyperfine runs all of
# one command before the other, so one long run can favour either side. The
# runs are therefore split into rounds that alternate which command goes
# first, and all the runs of each command are pooled: the ratio of the two
# pooled medians is the figure to quote. Each round's own ratio is printed
# too, to show how much the machine moved.
# Usage: bench/startup/run_startup_bench.sh [build folder, default build/release]
# Environment: ROUNDS (default 10), RUNS per command and round (default 10).
set -euo pipefail
build=${1:-build/release}
rounds=${ROUNDS:-10}
runs=${RUNS:-10}
[[ $rounds =~ ^[1-9][0-9]*$ && $runs =~ ^[1-9][0-9]*$ ]] ||
  { echo "ROUNDS and RUNS must be positive whole numbers"; exit 1; }
program=$build/bench/startup/startup_bench_program
bare=$build/bench/startup/startup_bench_bare
for tool in hyperfine Xvfb /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install hyperfine xvfb time)"; exit 1; }
done
for exe in "$program" "$bare"; do
  [[ -x $exe ]] || { echo "no $exe: build it first (cmake --build --preset release)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The paths reach the inner shell as arguments, never as part of its text.
bash "$(dirname "$0")/../../tests/e2e/with_xvfb.sh" bash -c '
  set -e
  rounds=$1 runs=$2 work=$3 bare=$4 program=$5
  for round in $(seq 1 "$rounds"); do
    if (( round % 2 )); then order=("$bare" "$program"); else order=("$program" "$bare"); fi
    hyperfine --warmup 5 --runs "$runs" -N --style none \
      --export-csv "$work/round$round.csv" --export-json "$work/round$round.json" \
      "${order[@]}" >/dev/null
  done
  for exe in "$bare" "$program"; do
    for i in 1 2 3 4 5; do /usr/bin/time -f "%M" "$exe" 2>&1 >/dev/null | tail -1; done |
      sort -n | sed -n 3p | xargs printf "%s peak RSS (median of 5): %s KiB\n" "$(basename "$exe")"
  done
' bench "$rounds" "$runs" "$work" "$bare" "$program"

# Each CSV: command,mean,stddev,median,user,system,min,max (seconds).
for round in $(seq 1 "$rounds"); do
  awk -F, -v bare="$bare" -v round="$round" '
    NR > 1 { if ($1 == bare) b = $4; else p = $4 }
    END { printf "round %2d: bare %5.1f ms, program %5.1f ms, program / bare %.3f\n",
          round, b * 1000, p * 1000, p / b }' "$work/round$round.csv"
done | tee "$work/rounds"
# Every single run, from the JSON exports: "<command> <seconds>" lines.
for json in "$work"/round*.json; do
  awk '/"command":/ { split($0, q, "\""); command = q[4] }
       /"times": \[/ { in_times = 1; next }
       in_times && /\]/ { in_times = 0 }
       in_times { gsub(/[ ,]/, ""); print command, $0 }' "$json"
done >"$work/times"
median() { awk -v c="$1" '$1 == c { print $2 }' "$work/times" | sort -g |
  awk '{ t[NR] = $1 } END { print (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'; }
bare_median=$(median "$bare")
program_median=$(median "$program")
awk -v b="$bare_median" -v p="$program_median" -v n="$((rounds * runs))" 'BEGIN {
  printf "start-up, medians of %d runs each: bare %.1f ms, program %.1f ms, program / bare %.3f\n",
         n, b * 1000, p * 1000, p / b }'
