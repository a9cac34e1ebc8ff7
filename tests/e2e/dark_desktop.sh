#!/usr/bin/env bash
# The program under a dark desktop colour scheme (KDE's, read by Qt from
# kdeglobals): the windows keep their design colours, fields, texts and
# option buttons included, while the menu bar and its drop-down take the
# desktop's dark colours with readable text; the settings window carries no
# icon, the main window the program's.
source "$(dirname "$0")/lib/e2e.sh"
make_program_folder
use_dark_desktop

# How many pixels of a part of a picture are at least this light (0-100 %).
light_pixels() {  # image WxH+X+Y percent
  convert "$1" -crop "$2" +repage -colorspace Gray -threshold "$3%" \
    -format "%[fx:int(mean*w*h+0.5)]" info:
}

start_program
main=$(wait_window "ゾプテラン")
focus_window "$main"
shot="$ARTIFACTS/dark_desktop_main.png"
main_pixels=(
  "154 60 255,255,128 window background"
  "142 63 0,255,255 Frame6"
  "22 166 0,255,0 Frame5"
  "236 190 192,192,192 Frame2"
  "72 49 255,255,128 JikanTei"
  "80 150 255,255,255 FileSize"
  "98 113 255,255,255 TeisokuTelOption(1), not chosen"
)
retry 5 main_window_shows "$main" dark_desktop_main "${main_pixels[@]}" || true  # expect_pixels names what is wrong
expect_pixels "$shot" "$top" "${main_pixels[@]}"
[[ $(pixel "$shot" 44 $((top + 113))) != "255,255,255" ]] ||
  fail "TeisokuTelOption(0) shows no dot"
# The menu bar in the desktop's colours, its captions light on the dark.
expect_pixel "$shot" $((SHOT_WIDTH - 4)) 4 "49,54,59" "menu bar background"
(($(light_pixels "$shot" "140x$((top - 2))+0+1" 70) > 40)) || fail "menu bar captions not readable"

# The ヘルプ drop-down likewise, once it shows and has done painting.
before=$(program_windows)
xdotool key alt+h
drop_down=$(wait_new_window "$before")
wait_still "$drop_down" dark_desktop_drop_down
eval "$(xdotool getwindowgeometry --shell "$main")"
# It opens below its caption, a little right of the window's middle.
menu="$ARTIFACTS/dark_desktop_menu.png"
import -window root -crop "160x38+$((X + 114))+$((Y + top))" +repage "$menu"
IFS=, read -r r g b <<<"$(pixel "$menu" 8 33)"
((r < 80 && g < 80 && b < 80)) || fail "drop-down background $r,$g,$b is not the dark scheme's"
(($(light_pixels "$menu" "160x38+0+0" 70) > 60)) ||
  fail "drop-down items not readable"
xdotool key Escape
wait_unmapped "$drop_down"
xdotool key Escape

open_settings "$main"
focus_window "$settei"
shot="$ARTIFACTS/dark_desktop_settings.png"
settei_pixels=(
  "1 1 128,128,128 window"
  "300 200 128,128,128 phone settings"
  "266 30 255,255,255 TeisokuYakanRyoukin"
  "430 70 192,192,192 low-speed host frame"
)
settei_painted() {
  screenshot "$settei" dark_desktop_settings
  pixels_hold "$shot" 0 "${settei_pixels[@]}"
}
retry 5 settei_painted || true
expect_pixels "$shot" 0 "${settei_pixels[@]}"
# Black digits in the white field, not the desktop's light text.
field="$ARTIFACTS/dark_desktop_field.png"
convert "$shot" -crop 40x20+250+25 +repage "$field"
(($(count_colour "$field" "#000000") > 5)) || fail "the field's text is not black"

# Each output whole before grep -q reads it: a pipe into grep -q would end
# xprop with SIGPIPE after the first match, which pipefail takes for a failure.
settei_icon=$(xprop -id "$settei" _NET_WM_ICON)
grep -q "not found" <<<"$settei_icon" ||
  fail "the settings window carries an icon: ${settei_icon:0:100}"
grep -q "Icon (32 x 32)" <<<"$(xprop -id "$main" _NET_WM_ICON)" || fail "the main window has no icon"

xdotool key Return
retry 5 window_gone "ゾプテラン の設定" || fail "the settings window did not close"
quit_program "$main"
echo "dark desktop: ok"
