#!/usr/bin/env bash
# First start in an empty program folder: the settings file appears with its
# 44 keys in order, the first results are those of an empty file at the hour
# of the clock, a typed size gives its own, Alt+Q saves and ends. The clock
# stands at 14:30, a daytime hour for the telephone and the hosts, and the
# results are read from 結果をコピー's text on the clipboard.
source "$(dirname "$0")/lib/e2e.sh"
command -v xclip >/dev/null || fail "no xclip (Debian package xclip)"
make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"

FAKE_CLOCK="2026-12-20 14:30:00" start_program_at_fake_clock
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

# On the design tariffs the line time is the transfer and its overhead; the
# hosts charge it in 60 s units to the nearest (10 and 25 yen a unit, one at
# least), the telephone in every 180 s begun (10 yen). An empty file: the
# overheads alone (55 s and 30 s), one unit of each.
focus_window "$main"
copy_results_exactly "転送ファイル容量: 0 Byte" "アクセス予定時刻: 14:30" \
  "低速回線 アクセス時間(分): 0.9" "低速回線 トータル料金(円): 20" \
  "高速回線 アクセス時間(分): 0.5" "高速回線 トータル料金(円): 35"

# FileSize has the focus with its text selected: a new size and Enter. At
# 210 bytes a second 500000 bytes take 2381 s, and 2436 s on the line: 41
# host units and 14 telephone units, 40.5 minutes shown (to the tenth
# below); at 760 bytes a second 688 s on the line: 11 and 4 units, 11.4
# minutes.
xdotool type --delay 50 "500000"
xdotool key Return
copy_results_exactly "転送ファイル容量: 500000 Byte" "アクセス予定時刻: 14:30" \
  "低速回線 アクセス時間(分): 40.5" "低速回線 トータル料金(円): 550" \
  "高速回線 アクセス時間(分): 11.4" "高速回線 トータル料金(円): 315"
screenshot "$main" main_window_after_enter

# 終了 by its access key: saved, and the process is gone.
xdotool key alt+q
wait_exit
[[ $PROGRAM_STATUS -eq 0 ]] || fail "exit status $PROGRAM_STATUS"
[[ $(ini_value "$ini" RYOUKIN FileSize) == 500000 ]] || fail "the typed size was not saved"
echo "first start: ok"
