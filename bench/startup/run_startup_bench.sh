#!/usr/bin/env bash
# Times the real start-up against the bare Qt window, side by side in one
# hyperfine run under a private Xvfb, and reads the peak memory of each.
# Usage: bench/startup/run_startup_bench.sh [build folder, default build/release]
set -euo pipefail
build=${1:-build/release}
program=$build/bench/startup/startup_bench_program
bare=$build/bench/startup/startup_bench_bare
for tool in hyperfine xvfb-run /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "needs $tool (apt-get install hyperfine xvfb time)"; exit 1; }
done

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
  set -e
  hyperfine --warmup 10 --runs 100 -N --export-markdown /tmp/zopteran-startup.md '$bare' '$program'
  for exe in '$bare' '$program'; do
    for i in 1 2 3 4 5; do /usr/bin/time -f '%M' \"\$exe\" 2>&1 >/dev/null | tail -1; done |
      sort -n | sed -n 3p | xargs printf '%s peak RSS (median of 5): %s KiB\n' \"\$(basename \$exe)\"
  done
"
