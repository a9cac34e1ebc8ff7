#!/usr/bin/env bash
# Runs one GUI test binary for ctest in a home of its own under FOLDER, made
# afresh: HOME, the XDG folders and a runtime folder (0700), so that what Qt
# and its platform theme cache or leave in the runtime folder lands there,
# never in the home of whoever runs the tests. Exits 77 (ctest's skip) when
# GoogleTest skipped a test and none failed; a failure stays a failure, which
# ctest's own skip pattern would turn into a skip.
# Usage: run_ui_test.sh FOLDER PROGRAM [ARGS...]
set -euo pipefail
folder=$1
shift
rm -rf "$folder"
mkdir -p "$folder/home" "$folder/cache" "$folder/config" "$folder/data" "$folder/state"
mkdir -m 700 "$folder/runtime"
export HOME="$folder/home" XDG_CACHE_HOME="$folder/cache" XDG_CONFIG_HOME="$folder/config" \
  XDG_DATA_HOME="$folder/data" XDG_STATE_HOME="$folder/state" XDG_RUNTIME_DIR="$folder/runtime"
# No session bus: Qt's offscreen platform needs none, and none of the desktop's is asked.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$folder/runtime/no-bus"
status=0
"$@" 2>&1 | tee "$folder/output.log" || status=${PIPESTATUS[0]}
((status == 0)) || exit "$status"
if grep -q '^\[  SKIPPED \]' "$folder/output.log"; then exit 77; fi
exit 0
