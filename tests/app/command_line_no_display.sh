#!/usr/bin/env bash
# The built program without a display, as over ssh: --help, --version and a
# wrong option answer and end by themselves; a plain start says in one line
# of its own, Japanese and English, that no display can be opened, naming
# DISPLAY and WAYLAND_DISPLAY, and ends with status 1, both where neither is
# set and where DISPLAY names a server that is not there; a platform plugin
# asked for that does not exist is named instead. The program runs
# from a copy in a temporary folder, its home and runtime folder there too.
# Usage: command_line_no_display.sh PROGRAM VERSION
set -euo pipefail
version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$1" "$folder/zopteran"
mkdir -m 700 "$folder/runtime"
out=$folder/out err=$folder/err
run() {  # expected-status [VAR=value...] -- args...
  local expected=$1 status=0 settings=()
  shift
  while [[ $1 != -- ]]; do settings+=("$1"); shift; done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 HOME="$folder" \
    XDG_CONFIG_HOME="$folder/config" XDG_RUNTIME_DIR="$folder/runtime" "${settings[@]}" \
    timeout 10 "$folder/zopteran" "$@" >"$out" 2>"$err" || status=$?
  ((status == expected)) ||
    fail "zopteran $* (${settings[*]}) ended with $status, expected $expected: $(cat "$err")"
}
run 0 -- --help
grep -q '^Usage: zopteran \[options\]$' "$out" || fail "--help printed: $(cat "$out")"
[[ ! -s "$err" ]] || fail "--help wrote to standard error: $(cat "$err")"
run 0 -- --version
[[ $(head -n1 "$out") == "zopteran $version" ]] || fail "--version printed: $(cat "$out")"
run 2 -- --no-such-option
grep -q "^zopteran: unknown option '--no-such-option'$" "$err" ||
  fail "a wrong option printed: $(cat "$err")"
[[ ! -s "$out" ]] || fail "a wrong option wrote to standard output: $(cat "$out")"

# A plain start: one line, whatever the locale, nothing of Qt's or Wayland's.
expect_line() {  # expected-line what
  [[ $(<"$err") == "$1" ]] || fail "$2 printed:
$(cat "$err")
expected:
$1"
  [[ ! -s "$out" ]] || fail "$2 wrote to standard output: $(cat "$out")"
}
run 1 LANG=ja_JP.UTF-8 --
expect_line "zopteran: ディスプレイに接続できないため起動できません（DISPLAY も WAYLAND_DISPLAY も設定されていません）。/ cannot start without a display: neither DISPLAY nor WAYLAND_DISPLAY is set." \
  "a start without DISPLAY and WAYLAND_DISPLAY"
run 1 XDG_RUNTIME_DIR= --
expect_line "zopteran: ディスプレイに接続できないため起動できません（DISPLAY も WAYLAND_DISPLAY も設定されていません）。/ cannot start without a display: neither DISPLAY nor WAYLAND_DISPLAY is set." \
  "a start without a runtime folder either"
# A display number no server of this machine holds.
number=4711
while [[ -e /tmp/.X11-unix/X$number ]]; do number=$((number + 1)); done
run 1 DISPLAY=:$number --
expect_line "zopteran: ディスプレイに接続できないため起動できません（DISPLAY=:$number、WAYLAND_DISPLAY は未設定）。/ cannot start: no display can be opened (DISPLAY=:$number, WAYLAND_DISPLAY not set)." \
  "a start with a display that is not there"
run 1 WAYLAND_DISPLAY=no-such-wayland --
expect_line "zopteran: ディスプレイに接続できないため起動できません（DISPLAY は未設定、WAYLAND_DISPLAY=no-such-wayland）。/ cannot start: no display can be opened (DISPLAY not set, WAYLAND_DISPLAY=no-such-wayland)." \
  "a start with a Wayland display that is not there"
# A platform plugin that does not exist is named, not the display, whether
# asked for on the command line or in the environment.
missing='zopteran: 表示方式「no-such-plugin」のプラグインが見つからないため起動できません（-platform と QT_QPA_PLATFORM を確認してください）。/ cannot start: no Qt platform plugin named "no-such-plugin" (check -platform and QT_QPA_PLATFORM).'
run 1 -- -platform no-such-plugin
expect_line "$missing" "a start asking for a plugin that does not exist"
run 1 QT_QPA_PLATFORM=no-such-plugin DISPLAY=:$number --
expect_line "$missing" "a start whose environment names a plugin that does not exist"
[[ $(ls "$folder") == $'err\nout\nruntime\nzopteran' ]] || fail "a start without a display left: $(ls "$folder")"
echo "command line without a display: ok"
