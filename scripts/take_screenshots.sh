#!/usr/bin/env bash
# Retakes the README's pictures (docs/screenshots/*.png) from the installed
# program, as a new user first sees it: installed from a release build into a
# temporary prefix, started by its link in bin/ with an empty HOME and
# XDG_CONFIG_HOME (so every value is the program's own initial one), on the
# real clock, under an X server of its own (Xvfb, no window manager, so each
# picture is the window's client area without a frame) at twice the scale
# (QT_SCALE_FACTOR=2). Each picture is cropped to its window.
#
# Needs: Xvfb, xdotool and ImageMagick's import (Debian packages xvfb,
# xdotool, imagemagick), the IPA Gothic fonts (fonts-ipafont-gothic) that
# stand in for the Japanese window fonts, and a built release folder.
#
# Usage: scripts/take_screenshots.sh [build folder] [picture folder]
#   defaults: build/release and docs/screenshots. Not a test: nothing is
#   checked beyond each window being up and painted; look at the pictures.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build/release}")
out=$(realpath -m "${2:-$here/../docs/screenshots}")

# An X server of our own even under a desktop: its window manager, frames and
# colour scheme would be in the pictures.
if [[ -z "${TAKE_SCREENSHOTS_UNDER_XVFB:-}" ]]; then
  XVFB_SCREEN=2560x2048x24 TAKE_SCREENSHOTS_UNDER_XVFB=1 \
    exec bash "$here/../tests/e2e/with_xvfb.sh" bash "$0" "$build" "$out"
fi

export ARTIFACTS=$out
# shellcheck source=SCRIPTDIR/../tests/e2e/lib/e2e.sh
source "$here/../tests/e2e/lib/e2e.sh"

prefix=$(mktemp -d)
user_home=$(mktemp -d)
script_cleanup() { rm -rf "$prefix" "$user_home"; }
cmake --install "$build" --prefix "$prefix" >"$user_home/install.log"
[[ -x "$prefix/bin/zopteran" ]] || fail "no program installed from $build"
# Run as root, the program runs as "nobody", who must reach it.
chmod 755 "$prefix"
mkdir -p "$out"

HOME="$user_home" XDG_CONFIG_HOME="$user_home/config" QT_SCALE_FACTOR=2 \
  start_as_user "$user_home" "$user_home/zopteran.log" "$prefix/bin/zopteran"

# A window counts as painted once two pictures of it, a moment apart, agree.
picture_of() {  # window id, picture name
  local before
  screenshot "$1" "$2"
  before=$(md5sum <"$out/$2.png")
  sleep 0.5
  screenshot "$1" "$2"
  [[ $(md5sum <"$out/$2.png") == "$before" ]]
}
take() {  # window title, picture name; prints the window id
  local id
  id=$(wait_window "$1")
  retry 10 picture_of "$id" "$2" || fail "'$1' kept changing"
  echo "$id"
}

main=$(take "ゾプテラン" main_window)

focus_window "$main"
xdotool key alt+c
settei=$(take "ゾプテラン の設定" settings_window)
# 記憶 (Enter in its first field) keeps the initial tariffs as they were.
focus_window "$settei"
xdotool key Return
retry 5 window_gone "ゾプテラン の設定" || fail "the settings window stayed"

# ヘルプ(H) > ヘルプ(H), and ヘルプ(H) > このソフトについて(A), through the menu.
focus_window "$main"
xdotool key alt+h
sleep 0.5
xdotool key h
take "ゾプテラン ヘルプ" help_viewer >/dev/null

focus_window "$main"
xdotool key alt+h
sleep 0.5
xdotool key a
about=$(take "このソフトについて" about)
focus_window "$about"
xdotool key Return
retry 5 window_gone "このソフトについて" || fail "the about window stayed"

focus_window "$main"
xdotool key ctrl+t
view=$(take "時刻別の料金" day_view)
focus_window "$view"
xdotool key Escape

# Letters in 転送ファイル容量 (it has the focus at start) and Enter.
focus_window "$main"
xdotool type --delay 50 "abc"
xdotool key Return
message=$(take "ゾプテランのエラーメッセージ" err_form)
focus_window "$message"
xdotool key Return
retry 5 window_gone "ゾプテランのエラーメッセージ" || fail "the message window stayed"

quit_program "$main"
for name in main_window settings_window help_viewer about day_view err_form; do
  echo "$out/$name.png $(identify -format %wx%h "$out/$name.png")"
done
