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
# the program beside a running copy, to its end (alternating too).
# Usage: bench/startup/run_startup_bench.sh [build folder, default build/release] [program]
#   program: the binary to measure, default <build>/src/app/zopteran
# Environment: ROUNDS (default 10), RUNS per command and round (default 10),
#   COUNT_ROUNDS (callgrind runs of each, default 3; 0 leaves them out),
#   EARLIER: another build of the program (a copy of an earlier binary),
#   measured in the same rounds as a third command, so that a change shows
#   as the ratio of the two programs from one run.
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
earlier=${EARLIER:-}
for file in "$program" "$bare" "$hook" ${earlier:+"$earlier"}; do
  [[ -f $file ]] || { echo "no $file: build it first (cmake --build --preset release)"; exit 1; }
done
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
# The runtime folder is the bench's own, emptied before every run: the
# hook's _exit leaves the lock behind. It lies in memory, as a desktop
# session's runtime folder does (/run/user/<uid>, a tmpfs): on a disk the
# lock file's creation and flush would be timed as well, a cost that users
# do not pay.
shm=/dev/shm
[[ -d $shm && -w $shm && $(stat -f -c %T "$shm") == tmpfs ]] || shm=$work
runtime=$(mktemp -d -p "$shm")
chmod 700 "$runtime"
trap 'rm -rf "$work" "$runtime"' EXIT
# Each program in a folder of its own: the binary and the settings file
# beside it, as a user who unpacked it has them.
mkdir -p "$work/config"
labels=(bare program)
for label in program ${earlier:+earlier}; do
  mkdir "$work/$label"
  if [[ $label == program ]]; then cp "$program" "$work/$label/zopteran"; else cp "$earlier" "$work/$label/zopteran"; fi
  cp "$here/typical_settings.ini" "$work/$label/ZOPTERAN.INI"
done
[[ -z $earlier ]] || labels+=(earlier)
hook=$(cd "$(dirname "$hook")" && pwd)/$(basename "$hook")
bare=$(cd "$(dirname "$bare")" && pwd)/$(basename "$bare")
# "<label> <command>" lines: the commands measured, bare first.
for label in "${labels[@]}"; do
  if [[ $label == bare ]]; then echo "bare $bare"; else echo "$label $work/$label/zopteran"; fi
done >"$work/commands"

# The paths reach the inner shell as arguments, never as part of its text.
bash "$here/../../tests/e2e/with_xvfb.sh" bash -c '
  set -e
  rounds=$1 runs=$2 count_rounds=$3 work=$4 hook=$5 runtime=$6
  mapfile -t labels < <(cut -d" " -f1 "$work/commands")
  mapfile -t commands < <(cut -d" " -f2- "$work/commands")
  count=${#commands[@]}
  export XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
  clean="find $runtime -mindepth 1 -delete"
  rotated() {  # round -> the commands, each round starting one further
    local i
    order=()
    for ((i = 0; i < count; i++)); do order+=("${commands[(i + $1) % count]}"); done
  }
  for round in $(seq 1 "$rounds"); do
    rotated "$round"
    for sight in map paint; do
      FIRST_SIGHT=$sight LD_PRELOAD=$hook hyperfine --warmup 2 --runs "$runs" -N --style none \
        --prepare "$clean" --export-csv "$work/$sight$round.csv" \
        --export-json "$work/$sight$round.json" "${order[@]}" >/dev/null
    done
  done
  label_of() { local i; for ((i = 0; i < count; i++)); do [[ ${commands[i]} == "$1" ]] && echo "${labels[i]}"; done; }
  for round in $(seq 1 "$count_rounds"); do
    rotated "$round"
    for exe in "${order[@]}"; do
      $clean
      LD_PRELOAD=$hook valgrind --tool=callgrind --callgrind-out-file=/dev/null "$exe" 2>&1 |
        sed -n "s/.*Collected : \([0-9]*\).*/$(label_of "$exe") \1/p" >>"$work/instructions"
    done
  done
  for round in 1 2 3 4 5; do
    rotated "$round"
    for exe in "${order[@]}"; do
      $clean
      LD_PRELOAD=$hook /usr/bin/time -f "$(label_of "$exe") %M" "$exe" 2>>"$work/peak" >/dev/null
    done
  done
  # The hand-over: a copy of each program runs (no hook), and each start
  # beside it asks it to the front and ends; the programs alternate as above.
  $clean
  firsts=()
  for ((i = 1; i < count; i++)); do
    "${commands[i]}" >/dev/null 2>&1 &
    firsts+=($!)
  done
  for wait in $(seq 100); do
    (($(find "$runtime" -name "*.socket" | wc -l) == count - 1)) && break
    sleep 0.1
  done
  programs=("${commands[@]:1}")
  for round in $(seq 1 "$rounds"); do
    order=()
    for ((i = 0; i < count - 1; i++)); do order+=("${programs[(i + round) % (count - 1)]}"); done
    hyperfine --warmup 1 --runs "$runs" -N --style none \
      --export-json "$work/handover$round.json" "${order[@]}" >/dev/null || status=$?
  done
  kill "${firsts[@]}"
  wait "${firsts[@]}" || true
  exit "${status:-0}"
' bench "$rounds" "$runs" "$count_rounds" "$work" "$hook" "$runtime"

# Every single run, from the JSON exports: "<label> <seconds>" lines.
times_of() {  # json files...
  for json in "$@"; do
    awk '/"command":/ { split($0, q, "\""); command = q[4] }
         /"times": \[/ { in_times = 1; next }
         in_times && /\]/ { in_times = 0 }
         in_times { gsub(/[ ,]/, ""); print command, $0 }' "$json"
  done | awk 'NR == FNR { label[$2] = $1; next } { print label[$1], $2 }' "$work/commands" -
}
median() {  # label, file of "<label> <value>" lines
  awk -v c="$1" '$1 == c { print $2 }' "$2" | sort -g |
    awk '{ t[NR] = $1 } END { print (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}
mean() {  # label, file
  awk -v c="$1" '$1 == c { s += $2; n++ } END { print s / n }' "$2"
}
others=("${labels[@]:1}")
# "<what> <figure of each label>" and the ratios of each program to the bare
# window (and of the program to the earlier build).
report() {  # what, unit, scale, figures in label order...
  local what=$1 unit=$2 scale=$3 line
  shift 3
  line=$(awk -v what="$what" -v unit="$unit" -v scale="$scale" -v names="${labels[*]}" '
    BEGIN { n = split(names, name, " ")
            for (i = 1; i <= n; i++) v[i] = ARGV[i]
            line = what ":"
            for (i = 1; i <= n; i++) line = line sprintf(" %s %.1f %s,", name[i], v[i] * scale, unit)
            for (i = 2; i <= n; i++) line = line sprintf(" %s / bare %.3f,", name[i], v[i] / v[1])
            if (n == 3) line = line sprintf(" program / earlier %.3f,", v[2] / v[3])
            sub(/,$/, "", line); print line; exit }' "$@")
  echo "$line"
}
for sight in map paint; do
  for round in $(seq 1 "$rounds"); do
    times_of "$work/$sight$round.json" >"$work/times"
    figures=()
    for label in "${labels[@]}"; do figures+=("$(median "$label" "$work/times")"); done
    report "$sight round $round, medians" ms 1000 "${figures[@]}"
  done
  times_of "$work/$sight"*.json >"$work/times"
  figures=()
  for label in "${labels[@]}"; do figures+=("$(median "$label" "$work/times")"); done
  report "to the first $sight, medians of $((rounds * runs)) runs each" ms 1000 "${figures[@]}"
done
if [[ -s $work/instructions ]]; then
  figures=()
  for label in "${labels[@]}"; do figures+=("$(mean "$label" "$work/instructions")"); done
  report "instructions to the first paint, means of $count_rounds runs each" M 0.000001 "${figures[@]}"
fi
figures=()
for label in "${labels[@]}"; do figures+=("$(median "$label" "$work/peak")"); done
report "peak RSS, medians of 5 each" MiB "$(awk 'BEGIN { print 1 / 1024 }')" "${figures[@]}"
awk -v b="${figures[0]}" -v names="${labels[*]}" 'BEGIN {
  n = split(names, name, " ")
  for (i = 2; i <= n; i++) printf "peak RSS, %s - bare: %+.1f MiB\n", name[i], (ARGV[i] - b) / 1024
  exit }' "${figures[@]}"
times_of "$work"/handover*.json >"$work/times"
for label in "${others[@]}"; do
  awk -v h="$(median "$label" "$work/times")" -v n="$((rounds * runs))" -v label="$label" 'BEGIN {
    printf "hand-over of the %s, a start beside a running copy to its end, median of %d runs: %.1f ms\n",
           label, n, h * 1000 }'
done
