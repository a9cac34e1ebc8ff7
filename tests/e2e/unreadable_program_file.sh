#!/usr/bin/env bash
# A ZOPTERAN.INI in the program folder that a load cannot read, as it has
# grown beyond the size a settings file can have: the start tells so once,
# and where the settings go instead; 設定, 記憶 and 終了 save into the user's
# folder without a message; the next start reads the user's file and says
# nothing; the big file stays byte for byte as it was.
source "$(dirname "$0")/lib/e2e.sh"
make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
user_ini="$XDG_CONFIG_HOME/zopteran/ZOPTERAN.INI"
{
  printf '%s\r\n' "[RYOUKIN]" "FileSize=777" "[SETTEI]" "TeisokuHirumaRyoukin=15"
  head -c $((1024 * 1024)) /dev/zero | tr '\0' ';'
} >"$ini"
ini_before=$(md5sum <"$ini")

# No message after the main window has shown: a message shows over it as
# soon as the start-up has shown the window, so two seconds are ample.
expect_no_message() {  # main window id, what
  ! retry 2 message_shows "$1" || fail "$2 showed a message"
}

start_program
main=$(wait_window "ゾプテラン")
message=$(wait_message "$main")
screenshot "$message" unreadable_program_file_message
focus_window "$message"
xdotool key Return
wait_unmapped "$message"
expect_no_message "$main" "the start, after its message,"
focus_window "$main"
xdotool type --delay 50 "4321"
open_settings "$main"
# The first field has the focus with its text selected; Enter is 記憶.
focus_window "$settei"
xdotool type --delay 50 "12"
xdotool key Return
wait_unmapped "$settei"
expect_no_message "$main" "記憶"
quit_program "$main"

expect_all_keys "$user_ini"
[[ $(ini_value "$user_ini" RYOUKIN FileSize) == 4321 ]] || fail "the typed size was not kept"
[[ $(ini_value "$user_ini" SETTEI TeisokuHirumaRyoukin) == 12 ]] ||
  fail "the tariff kept by 記憶 is not in the user's file"

# The next start: the user's file, no message.
start_program
main=$(wait_window "ゾプテラン")
expect_no_message "$main" "the next start"
quit_program "$main"
[[ $(ini_value "$user_ini" RYOUKIN FileSize) == 4321 ]] || fail "the size did not come back"
[[ $(ini_value "$user_ini" SETTEI TeisokuHirumaRyoukin) == 12 ]] || fail "the tariff did not come back"
[[ "$(md5sum <"$ini")" == "$ini_before" ]] || fail "the program folder's file changed"
echo "unreadable program folder file: ok"
