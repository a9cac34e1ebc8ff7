#!/usr/bin/env bash
# Full-width digits typed into FileSize are a number: "１０００" (as a
# Japanese input method commits it) with KB chosen gives the results of 1000,
# no message comes up, and the field and the settings file keep the text as
# typed. The results are read from the clipboard after 結果をコピー.
source "$(dirname "$0")/lib/e2e.sh"
command -v xclip >/dev/null || fail "no xclip (Debian package xclip)"

make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
# 別時刻 14:30, so the results do not hang on the clock: 1000 KB cost 1100 and
# 655 yen in 82.1 and 22.9 minutes (the worked example); 0 KB 20 and 35.
write_typed_time_ini "$ini" 0
start_program
main=$(wait_window "ゾプテラン")

# The field has the focus at start with its text selected: typing replaces it.
focus_window "$main"
copy_results_expect "低速回線 トータル料金(円): 20"
xdotool type --delay 50 "１０００"
xdotool key Return
copy_results_exactly "転送ファイル容量: １０００ KB" "アクセス予定時刻: 14:30" \
  "低速回線 アクセス時間(分): 82.1" "低速回線 トータル料金(円): 1100" \
  "高速回線 アクセス時間(分): 22.9" "高速回線 トータル料金(円): 655"

quit_program "$main"
[[ $(ini_value "$ini" RYOUKIN FileSize) == "１０００" ]] ||
  fail "FileSize is stored as $(ini_value "$ini" RYOUKIN FileSize)"
echo "full-width input: ok"
