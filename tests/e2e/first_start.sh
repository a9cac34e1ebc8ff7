#!/usr/bin/env bash
# First start in an empty program folder: the settings file appears with its
# 44 keys in order, a typed size changes the results, Alt+Q saves and ends.
source "$(dirname "$0")/lib/e2e.sh"
make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"

start_program
main=$(wait_window "ゾプテラン")
[[ -f "$ini" ]] || fail "no settings file after start-up"

expect_all_keys "$ini"
[[ $(ini_value "$ini" RYOUKIN Top) == 4635 && $(ini_value "$ini" RYOUKIN Left) == 1710 ]] ||
  fail "design position not stored"

# The main window's picture and its colours.
shot="$ARTIFACTS/main_window.png"
main_pixels=(
  "154 60 255,255,128 window background"
  "142 63 0,255,255 Frame6"
  "296 63 0,255,255 Frame1"
  "22 166 0,255,0 Frame5"
  "236 190 192,192,192 Frame2"
  "72 49 255,255,128 JikanTei"
)
retry 5 main_window_shows "$main" main_window "${main_pixels[@]}" || true  # expect_pixels names what is wrong
expect_pixels "$shot" "$top" "${main_pixels[@]}"

# FileSize has the focus: a new size and Enter change the results.
focus_window "$main"
results_before=$(picture_hash "$shot" "85x22+62+$((top + 39))")
xdotool type --delay 50 "500000"
xdotool key Return
results_changed() {
  screenshot "$main" main_window_after_enter
  results_after=$(picture_hash "$ARTIFACTS/main_window_after_enter.png" "85x22+62+$((top + 39))")
  [[ "$results_before" != "$results_after" ]]
}
retry 5 results_changed || fail "the results did not change after Enter"

# 終了 by its access key: saved, and the process is gone.
xdotool key alt+q
wait_exit
[[ $PROGRAM_STATUS -eq 0 ]] || fail "exit status $PROGRAM_STATUS"
[[ $(ini_value "$ini" RYOUKIN FileSize) == 500000 ]] || fail "the typed size was not saved"
echo "first start: ok"
