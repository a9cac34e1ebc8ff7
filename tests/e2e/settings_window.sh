#!/usr/bin/env bash
# The settings window through 設定 (Alt+C): its picture and colours, and
# Enter in a field keeps an edit.
source "$(dirname "$0")/lib/e2e.sh"
make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"

start_program
main=$(wait_window "ゾプテラン")
open_settings "$main"
focus_window "$settei"
shot="$ARTIFACTS/settings_window.png"
settei_pixels=(
  "2 2 128,128,128 grey frame of the low-speed host settings"
  "300 200 128,128,128 grey phone settings"
  "266 30 255,255,255 TeisokuYakanRyoukin"
)
settei_painted() {
  screenshot "$settei" settings_window
  pixels_hold "$shot" 0 "${settei_pixels[@]}"
}
retry 5 settei_painted || true  # expect_pixels names what is wrong
expect_pixels "$shot" 0 "${settei_pixels[@]}"

xdotool key ctrl+a
xdotool type --delay 50 "15"
xdotool key Return
retry 5 window_gone "ゾプテラン の設定" || fail "Enter in a field did not put the settings window away"
[[ $(ini_value "$ini" SETTEI TeisokuHirumaRyoukin) == 15 ]] ||
  fail "the edit was not kept: $(ini_value "$ini" SETTEI TeisokuHirumaRyoukin)"

quit_program "$main"
echo "settings window: ok"
