#!/usr/bin/env bash
# How often the program wakes while nobody uses it: the real program under
# openbox on a private Xvfb, left alone for DURATION seconds (default 60)
# with its main window, then as long with the day view open. Prints each
# phase's wake-ups, thread by thread, and its writes to the X server.
# Usage: bench/idle/run_idle_bench.sh [build folder, default build/release] [program]
#   program: the binary to measure, default <build>/src/app/zopteran
set -euo pipefail
build=${1:-build/release}
program=${2:-$build/src/app/zopteran}
[[ -f $program ]] || { echo "no $program: build it first (cmake --build --preset release)"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
artifacts=$(mktemp -d)
trap 'rm -rf "$artifacts"' EXIT
ZOPTERAN_BIN=$(cd "$(dirname "$program")" && pwd)/$(basename "$program") ARTIFACTS=$artifacts \
  bash "$here/../../tests/e2e/with_xvfb.sh" bash "$here/idle_wakeups.sh"
