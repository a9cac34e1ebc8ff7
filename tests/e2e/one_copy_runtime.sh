#!/usr/bin/env bash
# One copy per settings file where the guard meets trouble:
# (a) a running copy that does not answer (stopped): a second start gives up
#     after its wait with status 1, one line on standard error in the
#     terminal's language and no window, and the file is left alone; once
#     the first runs again, a start hands over to it;
# (b) no XDG_RUNTIME_DIR: the lock goes to the folder Qt puts in its place
#     (in TMPDIR), and a second start still hands over;
# (c) no runtime folder at all (none set, none can be made): the program
#     runs unguarded, and runs as ever.
# Nothing is written outside the program folder: TMPDIR is there.
source "$(dirname "$0")/lib/e2e.sh"

make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
printf '%s\r\n' "[RYOUKIN]" "FileSize=123" >"$ini"

# A second copy in the program folder, run to its end; its status in
# LATER_STATUS, its output in $PROGRAM_FOLDER/later.out and later.err.
later_copy() {  # env assignments...
  LATER_STATUS=0
  env "$@" ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb timeout 30 "$PROGRAM_FOLDER/zopteran" \
    >"$PROGRAM_FOLDER/later.out" 2>"$PROGRAM_FOLDER/later.err" || LATER_STATUS=$?
}
main_windows() { xdotool search --onlyvisible --name '^ゾプテラン$' 2>/dev/null | wc -l; }
file_state() { echo "$(md5sum <"$ini") $(stat -c '%y %z' "$ini")"; }

# ---- (a) a running copy that does not answer ----
start_program
main=$(wait_window "ゾプテラン")
kill -STOP "$PROGRAM_PID"
before=$(file_state)
no_answer_rows=(
  "C.UTF-8|zopteran: ゾプテラン already runs with the same settings file and does not answer: $ini"
  "ja_JP.UTF-8|zopteran: 同じ設定ファイルを使うゾプテランがすでに起動していますが、応答がありません: $ini"
)
for row in "${no_answer_rows[@]}"; do
  IFS='|' read -r locale line <<<"$row"
  later_copy LC_ALL="$locale"
  ((LATER_STATUS == 1)) || fail "$locale: a start beside a silent copy ended with $LATER_STATUS"
  [[ $(cat "$PROGRAM_FOLDER/later.err") == "$line" ]] ||
    fail "$locale: standard error holds: $(cat "$PROGRAM_FOLDER/later.err")"
  [[ ! -s "$PROGRAM_FOLDER/later.out" ]] || fail "$locale: output: $(cat "$PROGRAM_FOLDER/later.out")"
  (($(main_windows) == 1)) || fail "$locale: the later copy showed a window"
done
[[ $(file_state) == "$before" ]] || fail "the settings file changed"
kill -CONT "$PROGRAM_PID"
later_copy
((LATER_STATUS == 0)) || fail "a start beside the running copy again ended with $LATER_STATUS"
[[ ! -s "$PROGRAM_FOLDER/later.err" ]] || fail "it said: $(cat "$PROGRAM_FOLDER/later.err")"
quit_program "$main"
[[ $(ini_value "$ini" RYOUKIN FileSize) == 123 ]] || fail "the running copy's save lost the size"

# ---- (b) no XDG_RUNTIME_DIR: Qt's own folder in TMPDIR ----
tmp="$PROGRAM_FOLDER/tmp"
mkdir -p "$tmp"
unset XDG_RUNTIME_DIR
export TMPDIR=$tmp
start_program
main=$(wait_window "ゾプテラン")
lock_made() { compgen -G "$tmp/runtime-*/zopteran-*.lock" >/dev/null; }
retry 5 lock_made || fail "no lock in $tmp: $(find "$tmp")"
later_copy
((LATER_STATUS == 0)) || fail "without XDG_RUNTIME_DIR a second start ended with $LATER_STATUS"
(($(main_windows) == 1)) || fail "without XDG_RUNTIME_DIR a second copy runs"
quit_program "$main"
lock_gone() { ! lock_made; }
retry 5 lock_gone || fail "the lock outlived the program: $(find "$tmp")"

# ---- (c) no runtime folder at all ----
# A TMPDIR that is a file: Qt can make no folder in it. (One that does not
# exist would not do: Qt would make its folder at the root of the disk.)
export TMPDIR="$PROGRAM_FOLDER/a file"
touch "$TMPDIR"
start_program
main=$(wait_window "ゾプテラン")
focus_window "$main"
xdotool type --delay 50 "456"
quit_program "$main"
[[ $(ini_value "$ini" RYOUKIN FileSize) == 456 ]] || fail "the unguarded copy did not save"
[[ -f $TMPDIR ]] || fail "$TMPDIR is no longer a file"
grep -q "XDG_RUNTIME_DIR" "$PROGRAM_FOLDER/stdout.log" ||
  fail "Qt did not say it found no runtime folder: $(cat "$PROGRAM_FOLDER/stdout.log")"
echo "one copy without a runtime folder or an answer: ok"
