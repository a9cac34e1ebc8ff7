#!/usr/bin/env bash
# 結果をコピー copies the calculation the labels show: not a size typed
# since without Enter, and not the minute the clock has gone on to since,
# but the size and the minute that calculation read. The clock is
# libfaketime's, read from a file the script rewrites to move it; the copy
# is read from the clipboard with xclip.
source "$(dirname "$0")/lib/e2e.sh"
command -v xclip >/dev/null || fail "no xclip (Debian package xclip)"

make_program_folder
FAKE_CLOCK_FILE="$PROGRAM_FOLDER/clock"
echo "2026-12-20 22:59:00" >"$FAKE_CLOCK_FILE"
# 1000 KB, the low-speed line 第二, 別時刻 03:00 to begin with. At 22:59 (the
# phone's night band) the lines cost 1370 and 655 yen, at 23:00 (late night)
# 1240 and 635.
printf '%s\r\n' "[RYOUKIN]" "FileSize=1000" "UnitOption(0)=True" "UnitOption(1)=False" \
  "JikokuOption(0)=False" "JikokuOption(1)=True" "DefTimeJi=03" "DefTimeFun=00" \
  "TeisokuTelOption(0)=False" "TeisokuTelOption(1)=True" >"$PROGRAM_FOLDER/ZOPTERAN.INI"
start_program_at_fake_clock
main=$(wait_window "ゾプテラン")

expect_copy() {  # line...: the whole copy
  local expected copied
  expected=$(printf '%s\n' "$@")
  copied=$(xclip -o -selection clipboard)
  [[ $copied == "$expected" ]] || fail "the copy is: $copied"
}

# A click into the client area at x,y pixels; the controls' places are
# twips / 15 from the client area's corner.
click_client() {  # x y
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove --sync $((X + $1)) $((Y + $(client_top "$HEIGHT") + $2)) click 1
}

# 現  在 (Frame2 at 2340,1890 twips, the button at 45,315 in it): the clock
# labels are set and the calculation runs for 22:59.
focus_window "$main"
click_client $((159 + 20)) $((147 + 9))
copy_results_expect "アクセス予定時刻: 22:59"
expect_copy "転送ファイル容量: 1000 KB" "アクセス予定時刻: 22:59" \
  "低速回線 アクセス時間(分): 82.1" "低速回線 トータル料金(円): 1370" \
  "高速回線 アクセス時間(分): 22.9" "高速回線 トータル料金(円): 655"

# The clock goes on to 23:00; the next tick shows it in TimeM (Frame2 plus
# 1800,225 twips: 276,141 pixels, 25 square).
time_m="21x21+278+143"
wait_still "$main" copied_calculation_2259
shown_2259=$(client_hash "$ARTIFACTS/copied_calculation_2259.png" "$time_m")
echo "2026-12-20 23:00:00" >"$FAKE_CLOCK_FILE"
clock_moved() {
  screenshot "$main" copied_calculation_2300
  [[ $(client_hash "$ARTIFACTS/copied_calculation_2300.png" "$time_m") != "$shown_2259" ]]
}
retry 10 clock_moved || fail "the clock labels did not move on to 23:00"
copy_results_expect "アクセス予定時刻: 22:59"
expect_copy "転送ファイル容量: 1000 KB" "アクセス予定時刻: 22:59" \
  "低速回線 アクセス時間(分): 82.1" "低速回線 トータル料金(円): 1370" \
  "高速回線 アクセス時間(分): 22.9" "高速回線 トータル料金(円): 655"

# 5 typed into FileSize (Frame5 at 30,1890, the field at 900,270 in it, 82
# by 28 pixels), selected by the click that brings it the focus, no Enter.
click_client $((62 + 41)) $((144 + 14))
xdotool type --delay 50 "5"
copy_results_expect "アクセス予定時刻: 22:59"
expect_copy "転送ファイル容量: 1000 KB" "アクセス予定時刻: 22:59" \
  "低速回線 アクセス時間(分): 82.1" "低速回線 トータル料金(円): 1370" \
  "高速回線 アクセス時間(分): 22.9" "高速回線 トータル料金(円): 655"

# Enter calculates 5 KB for the clock's 23:00, and the copy follows.
xdotool key Return
copy_results_expect "アクセス予定時刻: 23:00"
expect_copy "転送ファイル容量: 5 KB" "アクセス予定時刻: 23:00" \
  "低速回線 アクセス時間(分): 1.3" "低速回線 トータル料金(円): 20" \
  "高速回線 アクセス時間(分): 0.6" "高速回線 トータル料金(円): 35"
quit_program "$main"
echo "copied calculation: ok"
