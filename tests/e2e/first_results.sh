#!/usr/bin/env bash
# What the main window shows at once, on a clock libfaketime holds at 14:30
# for the program: with 現  在 chosen the first results are those of the time on
# the clock labels (14:30), not of midnight; a click into FileSize and typing
# replace its value; wide results (an exponent form, a nine-digit total) are
# drawn whole, at 1x and at twice the scale (pictures in $ARTIFACTS).
source "$(dirname "$0")/lib/e2e.sh"

FAKE_CLOCK="2026-12-20 14:30:00"
# The pointer first, then the click: a click that comes with the move can
# reach the window before it knows where the pointer is. --sync returns once
# the pointer is there; the program reads the move, the click and any key
# after them in that order.
click_at() {
  xdotool mousemove --sync "$1" "$2"
  xdotool click 1
}

# In the client area, the four result labels lie in 240 x 65 pixels from 62,39.
RESULTS="240x65+62+39"
CLOCK="58x25+243+141"
painted() {  # window name: the client area's background is up
  main_window_shows "$1" "$2" \
    "154 60 255,255,128 window background" "72 49 255,255,128 JikanTei"
}
# Whether the results now equal (==) or differ from (!=) a crop taken before.
results_now() {
  local now
  screenshot "$main" "$1"
  now=$(client_hash "$ARTIFACTS/$1.png" "$RESULTS")
  if [[ $2 == "==" ]]; then [[ "$now" == "$3" ]]; else [[ "$now" != "$3" ]]; fi
}

# ---- 1. the first results are those of 14:30 ----
# 1000 KB with the initial tariffs: 1100 and 655 yen at 14:30 (daytime phone
# band), 1030 and 635 at midnight (late-night band), 866 and 520 at 03:00
# (host night rate).
make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
printf '%s\r\n' "[RYOUKIN]" "FileSize=1000" "UnitOption(0)=True" "UnitOption(1)=False" \
  "JikokuOption(0)=True" "JikokuOption(1)=False" "DefTimeJi=03" "DefTimeFun=00" >"$ini"
start_program_at_fake_clock
main=$(wait_window "ゾプテラン")
retry 5 painted "$main" first_results_start || fail "the main window was not painted"
wait_still "$main" first_results_start
at_start=$(client_hash "$ARTIFACTS/first_results_start.png" "$RESULTS")
clock_at_start=$(client_hash "$ARTIFACTS/first_results_start.png" "$CLOCK")

# Sensitivity first: 別時刻 at 03:00 gives other results. Then 現  在 again
# calculates at once on the clock labels, which read 14:30 as they did at
# start: the same results as at start, or the first ones were not those of
# the clock shown. (Keys, and a retry on each change: a calculation shows
# only in a picture taken after it was drawn.) Had the first results been
# those of the labels' initial 00:00, the typed 14:30 below tells.
focus_window "$main"
xdotool key Tab Tab Tab Tab space
retry 5 results_now first_results_0300 != "$at_start" || fail "別時刻 03:00 changed nothing"
at_0300=$(client_hash "$ARTIFACTS/first_results_0300.png" "$RESULTS")
xdotool key shift+Tab space
retry 5 results_now first_results_present_again != "$at_0300" || fail "現  在 changed nothing"
results_now first_results_present_again == "$at_start" ||
  fail "the first results were not those of the clock shown at start"

# 別時刻 typed as 14:30 gives the very same, so the program's clock stood
# at 14:30 when it started.
xdotool key Tab space
retry 5 results_now first_results_0300_again == "$at_0300" || fail "別時刻 03:00 again"
xdotool key Tab
xdotool type --delay 50 "14"
xdotool key Return
xdotool type --delay 50 "30"
xdotool key Return
retry 5 results_now first_results_1430_typed == "$at_start" ||
  fail "the results of a typed 14:30 differ from those at start"
# The clock labels read 14:30 as at start: the same picture (the clock
# stands at 14:30).
[[ "$(client_hash "$ARTIFACTS/first_results_1430_typed.png" "$CLOCK")" == "$clock_at_start" ]] ||
  fail "the clock labels changed"

# ---- 2. a click into FileSize and typing replace its value ----
eval "$(xdotool getwindowgeometry --shell "$main")"
click_at $((X + 100)) $((Y + $(client_top "$HEIGHT") + 158))
xdotool type --delay 50 "777"
xdotool key alt+q
wait_exit
[[ $PROGRAM_STATUS -eq 0 ]] || fail "exit status $PROGRAM_STATUS"
[[ $(ini_value "$ini" RYOUKIN FileSize) == 777 ]] ||
  fail "a click and typing did not replace FileSize: $(ini_value "$ini" RYOUKIN FileSize)"
rm -rf "$PROGRAM_FOLDER"

# ---- 3. wide results drawn whole, at 1x and at 2x ----
# 99999999 KB: at one byte a second the low-speed line takes 1.706667E+09
# minutes and costs an eleven-digit total, the high-speed line at 100 bytes
# 1.706667E+07 minutes and a nine-digit total. Each result label (its
# yellow inside, 83 x 20 at 1x from these corners of the client area) holds
# ink, and no text reaches its right edge; none but the nine digits, which
# fill the label's room at full size by design, reaches its left edge
# either: a text cut off at one side would. (Which size each text is drawn
# at, and its pixels, are result_label_test's.)
LABEL_YELLOW="#ffff80"
wide_labels=("JikanTei 63 40 left" "JikanKou 217 40 left" "the low-speed total 63 82 left"
  "the high-speed total 217 82 fills")
# Pixels of a part of a picture that are not the label's yellow.
ink_in() {  # picture WxH+X+Y
  convert "$1" -crop "$2" +repage -alpha off -fill black +opaque "$LABEL_YELLOW" \
    -fill white -opaque "$LABEL_YELLOW" -format "%[fx:int(w*h-mean*w*h+0.5)]" info:
}
for scale in 1 2; do
  make_program_folder
  ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
  printf '%s\r\n' "[RYOUKIN]" "FileSize=99999999" "UnitOption(0)=True" "UnitOption(1)=False" \
    "[SETTEI]" "TeisokuTensouSokudo=1" "KousokuTensouSokudo=100" >"$ini"
  QT_SCALE_FACTOR=$scale start_program_at_fake_clock
  main=$(wait_window "ゾプテラン")
  shot="$ARTIFACTS/wide_results_x$scale.png"
  wide_painted() {
    screenshot "$main" "wide_results_x$scale"
    # At twice the scale the picture holds twice the pixels.
    top=$(client_top "$SHOT_HEIGHT" "$scale")
    ((top > 0)) || return 1
    pixels_hold "$shot" "$top" "$((154 * scale)) $((60 * scale)) 255,255,128 window background"
  }
  retry 5 wide_painted || fail "no picture of the wide results at x$scale"
  wait_still "$main" "wide_results_x$scale"
  w=$((83 * scale)) h=$((20 * scale))
  for row in "${wide_labels[@]}"; do
    read -r -a words <<<"$row"
    edge=${words[-1]} y=${words[-2]} x=${words[-3]}
    name="${words[*]:0:${#words[@]}-3}"
    x=$((x * scale)) y=$((top + y * scale))
    ink=$(ink_in "$shot" "${w}x${h}+$x+$y")
    ((ink > 150 * scale * scale)) || fail "x$scale: $name shows $ink pixels of ink"
    right=$(ink_in "$shot" "1x${h}+$((x + w - 1))+$y")
    ((right == 0)) || fail "x$scale: the text of $name reaches its right edge"
    if [[ $edge == left ]]; then
      left=$(ink_in "$shot" "1x${h}+$x+$y")
      ((left == 0)) || fail "x$scale: the text of $name reaches its left edge"
    fi
  done
  echo "wide results at x$scale: every label inked, none cut at its sides"
  quit_program "$main"
  rm -rf "$PROGRAM_FOLDER"
done
echo "first results: ok"
