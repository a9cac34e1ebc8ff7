#!/usr/bin/env bash
# Every form of command line the manual page does not name, given to the
# built program: status 2, nothing on standard output, and on standard error
# exactly the program's own line and its short usage, in Japanese under a
# Japanese locale and in English otherwise. The program runs from a copy in
# a temporary folder with no display, so that nothing it might start could
# reach a screen or write beside the build.
# Usage: command_line_rejected.sh PROGRAM
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$1" "$folder/zopteran"
failures=0

ja_usage=$'使い方: zopteran [-h | --help | -v | --version] [Qt のオプション]\n'\
$'\'zopteran --help\' で詳しい説明を表示できます。'
en_usage=$'Usage: zopteran [-h | --help | -v | --version] [Qt options]\n'\
$'Try \'zopteran --help\' for more information.'

row() {  # language expected-first-line arguments...
  local language=$1 line=$2 status=0 locale usage
  shift 2
  if [[ $language == ja ]]; then locale=ja_JP.UTF-8 usage=$ja_usage; else locale=C.UTF-8 usage=$en_usage; fi
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES LANG="$locale" \
    HOME="$folder" XDG_CONFIG_HOME="$folder/config" XDG_RUNTIME_DIR="$folder" \
    timeout 10 "$folder/zopteran" "$@" >"$folder/out" 2>"$folder/err" || status=$?
  local expected="$line"$'\n'"$usage" got
  got=$(<"$folder/err")
  if ((status != 2)) || [[ $got != "$expected" ]] || [[ -s $folder/out ]]; then
    echo "zopteran $* ($language): status $status, expected 2" >&2
    echo "  standard error: $got" >&2
    echo "  expected:       $expected" >&2
    [[ -s $folder/out ]] && echo "  standard output: $(<"$folder/out")" >&2
    failures=$((failures + 1))
  fi
}

# An argument after the options that end at once.
row ja "zopteran: 余分な引数 'extra' があります。" --version extra
row ja "zopteran: 余分な引数 'extra' があります。" --help extra
row en "zopteran: unexpected argument 'extra'" -v extra
row ja "zopteran: 余分な引数 'file.txt' があります。" file.txt
row ja "zopteran: 余分な引数 '-' があります。" -
row ja "zopteran: 余分な引数 '--' があります。" -- --version
row ja "zopteran: 余分な引数 '' があります。" ''
# A value given to an option that takes none.
row ja "zopteran: オプション '--help' には値を指定できません。" --help=1
row ja "zopteran: オプション '--version' には値を指定できません。" --version=x
row en "zopteran: option '-h' takes no value" -h=
row ja "zopteran: オプション '-reverse' には値を指定できません。" -reverse=yes
# Unknown options, however close to a known one.
row ja "zopteran: 不明なオプション '--bogus' です。" --bogus
row en "zopteran: unknown option '--no-such-option'" --no-such-option
row ja "zopteran: 不明なオプション '-help' です。" -help
row ja "zopteran: 不明なオプション '-hv' です。" -hv
row ja "zopteran: 不明なオプション '---platform' です。" ---platform xcb
row ja "zopteran: 不明なオプション '--colour' です。" --colour=red
row ja "zopteran: 不明なオプション '-sync' です。" -sync
# A Qt option without its value, or with it after '=' where Qt reads none.
row ja "zopteran: オプション '-platform' には値が必要です。" -platform
row en "zopteran: option '--display' needs a value" --display
row ja "zopteran: オプション '-platform' の値は = ではなく空白で区切って指定してください。" -platform=xcb
# The first fault is the one told, even after --help.
row ja "zopteran: 不明なオプション '--bogus' です。" --help --bogus extra

((failures == 0)) || fail "$failures command lines not rejected as they should be"
echo "rejected command lines: ok"
