#!/usr/bin/env bash
# The built program answers --help, --version and a wrong option where no
# display can be reached (no DISPLAY, no WAYLAND_DISPLAY, no platform asked
# for), as over ssh: it must end by itself without opening a window.
# Usage: command_line_no_display.sh PROGRAM VERSION
set -euo pipefail
program=$1 version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
run() {  # expected-status args...
  local expected=$1 status=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 \
    timeout 10 "$program" "$@" >"$out" 2>"$err" || status=$?
  ((status == expected)) ||
    fail "zopteran $* ended with $status, expected $expected: $(cat "$err")"
}
run 0 --help
grep -q '^Usage: zopteran \[options\]$' "$out" || fail "--help printed: $(cat "$out")"
[[ ! -s "$err" ]] || fail "--help wrote to standard error: $(cat "$err")"
run 0 --version
[[ $(head -n1 "$out") == "zopteran $version" ]] || fail "--version printed: $(cat "$out")"
run 2 --no-such-option
grep -q "^zopteran: unknown option '--no-such-option'$" "$err" ||
  fail "a wrong option printed: $(cat "$err")"
[[ ! -s "$out" ]] || fail "a wrong option wrote to standard output: $(cat "$out")"
echo "command line without a display: ok"
