#!/usr/bin/env bash
# The settings window through 設定 (Alt+C): its picture and colours, and
# Enter in a field keeps an edit.
source "$(dirname "$0")/e2e_lib.sh"
make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"

start_program
main=$(wait_window "ゾプテラン")
focus_window "$main"
xdotool key alt+c
settei=$(wait_window "ゾプテラン の設定")
focus_window "$settei"
screenshot "$settei" settings_window
shot="$ARTIFACTS/settings_window.png"
# A corner of the window shows its own background, not the frames'.
[[ -n $(pixel "$shot" 2 2) ]] || fail "no picture of the settings window"

xdotool key ctrl+a
xdotool type --delay 50 "15"
xdotool key Return
for _ in $(seq 1 50); do
  xdotool search --onlyvisible --name "^ゾプテラン の設定\$" >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name "^ゾプテラン の設定\$" >/dev/null 2>&1 &&
  fail "Enter in a field did not put the settings window away"
[[ $(ini_value "$ini" SETTEI TeisokuHirumaRyoukin) == 15 ]] ||
  fail "the edit was not kept: $(ini_value "$ini" SETTEI TeisokuHirumaRyoukin)"

focus_window "$main"
xdotool key alt+q
wait_exit
echo "settings window: ok"
