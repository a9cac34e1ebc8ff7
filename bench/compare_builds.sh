#!/bin/bash
# Runs one benchmark program of two builds in turns and prints, for every
# benchmark, the median CPU time of each build over all rounds and their
# ratio (after / before). Rounds alternate which build goes first, so a
# machine that gets busier or quieter meanwhile weighs on both alike.
#
#   bench/compare_builds.sh BEFORE_BUILD AFTER_BUILD PROGRAM [ROUNDS]
#   e.g. bench/compare_builds.sh /tmp/main/build/release build/release bench/ui/day_redraw_bench 10
set -euo pipefail
before=$1
after=$2
program=$3
rounds=${4:-10}
results=$(mktemp)
trap 'rm -f "$results"' EXIT

run() {  # build label
  "$1/$program" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, -v label="$2" '$1 ~ /_median"$/ { name = $1; gsub(/"/, "", name);
                                             sub(/_median$/, "", name);
                                             print label, name, $4, $5 }' >>"$results"
}

for ((i = 0; i < rounds; i++)); do
  if ((i % 2 == 0)); then
    run "$before" before
    run "$after" after
  else
    run "$after" after
    run "$before" before
  fi
done

# The median of each benchmark's round medians, per build, then the ratio.
printf "%-45s %12s %12s %7s\n" benchmark before after "after/before"
sort -k2,2 -k1,1 -k3,3g "$results" |
  awk '{ key = $2 " " $1; values[key] = values[key] " " $3; unit[$2] = $4; names[$2] = 1 }
       function median(list,   n, v) { n = split(list, v, " ");
         return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2 }
       END { for (name in names) {
               b = median(values[name " before"]); a = median(values[name " after"]);
               printf "%-45s %9.4g %-2s %9.4g %-2s %7.3f\n", name, b, unit[name], a, unit[name], a / b } }' |
  sort
