#!/usr/bin/env bash
# Runs the settings benchmarks of files with foreign lines (BM_*ForeignLines)
# for one build, or for two side by side, and prints for each file the load
# and the save against the flushed replacement of the same bytes measured in
# the same run, and with two builds the second against the first.
#
# A shared machine drifts in speed over a minute, so the two builds take
# turns, round by round, which goes first; each figure is the median of its
# rounds.
# Usage: bench/settings/run_foreign_lines_bench.sh [before/settings_bench] after/settings_bench
# Environment: ROUNDS (default 5), MIN_TIME per benchmark in seconds (default 0.2).
set -euo pipefail
rounds=${ROUNDS:-5}
min_time=${MIN_TIME:-0.2}
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "ROUNDS must be a positive whole number"; exit 1; }
(( $# == 1 || $# == 2 )) || { echo "usage: $0 [before/settings_bench] after/settings_bench"; exit 1; }
builds=("$@")
for exe in "${builds[@]}"; do
  [[ -x $exe ]] || { echo "no $exe: build it first (cmake --build --preset release)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for round in $(seq 1 "$rounds"); do
  order=("${!builds[@]}")
  if (( round % 2 == 0 && ${#builds[@]} == 2 )); then order=(1 0); fi
  for b in "${order[@]}"; do
    # CSV: name,iterations,real_time,cpu_time,time_unit,... (microseconds here).
    "${builds[$b]}" --benchmark_filter='ForeignLines' --benchmark_min_time="$min_time" \
      --benchmark_format=csv 2>/dev/null |
      awk -F, -v b="$b" -v r="$round" '$1 ~ /ForeignLines/ {
        gsub(/"/, "", $1); sub(/\/real_time$/, "", $1); print b, r, $1, $3 }'
  done
done >"$work/times"

# "<build> <name> <median µs>" for every benchmark.
awk '{ print $1, $3 }' "$work/times" | sort -u | while read -r b name; do
  awk -v b="$b" -v n="$name" '$1 == b && $3 == n { print $4 }' "$work/times" | sort -g |
    awk -v b="$b" -v n="$name" '{ v[NR] = $1 }
      END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print b, n, m }'
done >"$work/medians"

places=("in front" "in [SETTEI]" "at the end")
echo "median of $rounds rounds, µs; load and save against the flushed replacement of the same bytes"
if (( ${#builds[@]} == 2 )); then
  echo "1: ${builds[0]}"
  echo "2: ${builds[1]}"
  printf "%-11s %6s | %8s %8s %8s | %8s %8s %8s | %5s %5s %5s %5s | %5s %5s\n" \
    place lines load1 save1 repl1 load2 save2 repl2 l1/r1 s1/r1 l2/r2 s2/r2 l2/l1 s2/s1
else
  printf "%-11s %6s | %8s %8s %8s | %5s %5s\n" place lines load save repl load/r save/r
fi
for place in 0 1 2; do
  for lines in 0 1000 10000 100000; do
    args="place:$place/lines:$lines"
    get() { awk -v b="$1" -v n="BM_$2ForeignLines/$args" '$1 == b && $2 == n { print $3 }' "$work/medians"; }
    if (( ${#builds[@]} == 2 )); then
      l1=$(get 0 Load) s1=$(get 0 Save) r1=$(get 0 Replace)
      l2=$(get 1 Load) s2=$(get 1 Save) r2=$(get 1 Replace)
      awk -v p="${places[$place]}" -v n="$lines" -v l1="$l1" -v s1="$s1" -v r1="$r1" \
        -v l2="$l2" -v s2="$s2" -v r2="$r2" 'BEGIN {
        printf "%-11s %6d | %8.1f %8.1f %8.1f | %8.1f %8.1f %8.1f | %5.2f %5.2f %5.2f %5.2f | %5.3f %5.3f\n",
          p, n, l1, s1, r1, l2, s2, r2, l1 / r1, s1 / r1, l2 / r2, s2 / r2, l2 / l1, s2 / s1 }'
    else
      l=$(get 0 Load) s=$(get 0 Save) r=$(get 0 Replace)
      awk -v p="${places[$place]}" -v n="$lines" -v l="$l" -v s="$s" -v r="$r" 'BEGIN {
        printf "%-11s %6d | %8.1f %8.1f %8.1f | %5.2f %5.2f\n", p, n, l, s, r, l / r, s / r }'
    fi
  done
done
