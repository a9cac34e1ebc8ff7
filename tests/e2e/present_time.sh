#!/usr/bin/env bash
# Back from 別時刻 to 現  在, on a clock handed to the program by libfaketime:
# the click calculates for the present time, which the clock labels show from
# that moment, not for the 00:00 they held while 別時刻 was chosen. The results
# are read as 結果をコピー puts them on the clipboard.
source "$(dirname "$0")/lib/e2e.sh"
command -v xclip >/dev/null || fail "no xclip (Debian package xclip)"

FAKE_CLOCK="2026-12-20 14:30:00"

# 結果をコピー from the field's context menu (Shift+F10, K); prints the
# clipboard once it holds a copy other than the one before ($1).
copied=""
copy_results() {
  focus_window "$main"
  xdotool key shift+F10 k
  retry 5 clipboard_changed "$1" || fail "結果をコピー put nothing new on the clipboard"
  echo "$copied"
}
clipboard_changed() {
  copied=$(xclip -o -selection clipboard 2>/dev/null) || return 1
  [[ $copied == *"トータル料金"* && $copied != "$1" ]]
}
copied_line() {  # copy, label: the value after "label: "
  sed -n "s/^$2: //p" <<<"$1"
}

# 1000 KB with the initial tariffs: 1100 and 655 yen at 14:30, 1030 and 635
# at midnight (the late-night phone band), 866 and 520 at the typed 03:00.
make_program_folder
printf '%s\r\n' "[RYOUKIN]" "FileSize=1000" "UnitOption(0)=True" "UnitOption(1)=False" \
  "JikokuOption(0)=False" "JikokuOption(1)=True" "DefTimeJi=03" "DefTimeFun=00" \
  >"$PROGRAM_FOLDER/ZOPTERAN.INI"
start_program_at_fake_clock
main=$(wait_window "ゾプテラン")

before=$(copy_results "")
[[ $(copied_line "$before" "アクセス予定時刻") == 03:00 ]] || fail "before: $before"
[[ $(copied_line "$before" "低速回線 トータル料金(円)") == 866 ]] || fail "before: $before"

# A click on 現  在 (Frame2 at 2340,1890 twips, the button at 45,315 in it:
# 159,147 pixels into the client area).
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --sync $((X + 159 + 20)) $((Y + $(client_top "$HEIGHT") + 147 + 9)) click 1

after=$(copy_results "$before")
echo "$after" >"$ARTIFACTS/present_time_copy.txt"
[[ $(copied_line "$after" "アクセス予定時刻") == 14:30 ]] || fail "after 現  在: $after"
[[ $(copied_line "$after" "低速回線 トータル料金(円)") == 1100 ]] || fail "after 現  在: $after"
[[ $(copied_line "$after" "高速回線 トータル料金(円)") == 655 ]] || fail "after 現  在: $after"
quit_program "$main"
echo "present time: ok"
