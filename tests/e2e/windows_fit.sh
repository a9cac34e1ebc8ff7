#!/usr/bin/env bash
# Every window opens whole on the screen at twice the scale, under a real
# window manager (the first argument), read from the server: the frame the
# window manager reports round each window (_NET_FRAME_EXTENTS) inside the
# screen. The first start with no settings file; the help window from the
# main window, from 設定 (never over 中止 and 記憶) and from the day view,
# each at its first and second opening of the run; then a main window
# stored where it would be cut (moved by the least move), the message window
# before it and the about window. Pictures of the whole
# screen in $ARTIFACTS (windows_fit_<wm>_<screen>_*.png), the screens of
# 1920 pixels and wider under a dark desktop.
source "$(dirname "$0")/lib/e2e.sh"
wm=${1:?window manager}
export QT_SCALE_FACTOR=2
make_program_folder
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
# The wide screen under a dark desktop colour scheme, for its pictures.
((screen_width < 1920)) || use_dark_desktop
start_window_manager "$wm"
script_cleanup() { stop_window_manager; }
shots="windows_fit_${wm}_${screen_width}x${screen_height}"
help_title="ゾプテラン ヘルプ"

# Fails unless the window's whole frame lies on the screen.
expect_whole() {  # window id, what
  local l t r b
  read -r l t r b <<<"$(frame_rect "$1")"
  echo "$2: frame $l,$t..$r,$b on ${screen_width}x$screen_height" >&2
  ((l >= 0 && t >= 0 && r <= screen_width && b <= screen_height)) ||
    fail "$2: the frame $l,$t..$r,$b runs off the ${screen_width}x$screen_height screen"
}

# Whether two rectangles ("left top right bottom", exclusive) share a pixel.
overlap() {  # rect rect
  local al at ar ab bl bt br bb
  read -r al at ar ab <<<"$1"
  read -r bl bt br bb <<<"$2"
  ((al < br && bl < ar && at < bb && bt < ab))
}

# F1 in the window `from`, which must have the keyboard: the help window's
# frame whole on the screen, a picture of the screen, then Esc.
open_help() {  # from-window id, what, picture name
  activate_window "$1"
  xdotool key F1
  viewer=$(wait_window "$help_title")
  retry 5 settled "$viewer" || true
  import -window root "$ARTIFACTS/${shots}_$3.png"
  expect_whole "$viewer" "$2"
  HELP_FRAME=$(frame_rect "$viewer")
}
close_help() {
  activate_window "$viewer"
  xdotool key Escape
  retry 5 window_gone "$help_title" || fail "Esc did not close the help window"
}

# ---- the first start: no settings file ----
start_program
main=$(wait_window "ゾプテラン")
retry 5 settled "$main" || true
import -window root "$ARTIFACTS/${shots}_first_start.png"
expect_whole "$main" "the main window at the first start"

# ---- the help window from the main window, twice ----
for opening in first second; do
  open_help "$main" "the $opening help window from the main window" "help_main_$opening"
  close_help
done

# ---- from 設定: not over 中止 and 記憶 ----
# The two buttons stand side by side at 5400, 4365 twips in the settings
# window's client area, together 1545 × 465 twips: at twice the scale 2/15 of
# a pixel a twip.
for opening in first second; do
  open_settings "$main" activate_window
  retry 5 settled "$settei" || true
  expect_whole "$settei" "the settings window ($opening)"
  read -r X Y < <(xwininfo -id "$settei" | awk '/Absolute upper-left X:/ { x = $4 }
    /Absolute upper-left Y:/ { y = $4 } END { print x, y }')
  buttons="$((X + 5400 * 2 / 15)) $((Y + 4365 * 2 / 15)) $((X + 6945 * 2 / 15)) $((Y + 4830 * 2 / 15))"
  open_help "$settei" "the $opening help window from 設定" "help_settei_$opening"
  ! overlap "$HELP_FRAME" "$buttons" ||
    fail "the help window ($HELP_FRAME) covers 中止 and 記憶 ($buttons)"
  close_help
  # 中止, clicked.
  read -r bl bt br bb <<<"$buttons"
  xdotool mousemove $(((bl + br) / 2 - 50)) $(((bt + bb) / 2)) click 1
  retry 5 window_gone "ゾプテラン の設定" || fail "中止 did not close the settings window"
done

# ---- from the day view ----
activate_window "$main"
xdotool key ctrl+t
view=$(wait_window "時刻別の料金")
retry 5 settled "$view" || true
expect_whole "$view" "the day view"
for opening in first second; do
  open_help "$view" "the $opening help window from the day view" "help_day_view_$opening"
  close_help
done

quit_program "$main"

# ---- a stored place that cuts the main window, a message, the about window ----
# Stored 540, 480 pixels from the corner (at twice the scale 1080, 960 on the
# server), and a file size that fails the first calculation: the message
# window comes first, at its design place in the corner.
printf '[RYOUKIN]\r\nTop=7200\r\nLeft=8100\r\nFileSize=abc\r\n' >"$PROGRAM_FOLDER/ZOPTERAN.INI"
start_program
err=$(wait_window "ゾプテランのエラーメッセージ")
retry 5 settled "$err" || true
import -window root "$ARTIFACTS/${shots}_message.png"
expect_whole "$err" "the message window"
# Its design place, the screen's corner, even under a window manager that
# would centre it (to the pixel the frame's rounding to the scale leaves).
read -r l t _ <<<"$(frame_rect "$err")"
((l <= 1 && t <= 1)) || fail "the message window's frame at $l,$t, not in the corner"
activate_window "$err"
xdotool key Return  # 了解
main=$(wait_window "ゾプテラン")
retry 5 settled "$main" || true
import -window root "$ARTIFACTS/${shots}_stored_cut.png"
expect_whole "$main" "the main window stored where it would be cut"
# Moved as little as brings it inside: an edge that fitted stays, one that
# did not comes to the screen's edge (short of it by what the frame's
# rounding to the scale leaves, a pixel or two).
read -r l t r b <<<"$(frame_rect "$main")"
if ((1080 + r - l <= screen_width)); then
  ((l == 1080)) || fail "the main window's left edge moved from 1080 to $l"
else
  ((screen_width - r <= 2)) || fail "the main window moved left further than needed: $l..$r"
fi
if ((960 + b - t <= screen_height)); then
  ((t == 960)) || fail "the main window's top edge moved from 960 to $t"
else
  ((screen_height - b <= 2)) || fail "the main window moved up further than needed: $t..$b"
fi
activate_window "$main"
xdotool key ctrl+a
about=$(wait_window "このソフトについて")
retry 5 settled "$about" || true
expect_whole "$about" "the about window"
activate_window "$about"
xdotool key Return  # 戻る
retry 5 window_gone "このソフトについて" || fail "戻る did not put the about window away"
quit_program "$main"
echo "windows fit ($wm, ${screen_width}x$screen_height): ok"
