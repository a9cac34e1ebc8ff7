#!/usr/bin/env bash
# A copy of the program in a folder its user may not write (a read-only share,
# a folder of another user), with a settings file of its own there: the first
# start reads that file, the exit saves into the user's configuration folder
# without a failed-save message, the next start reads the user's file, and
# the program folder stays exactly as it was; two such copies hand over, the
# lock keyed by the user's file. As root, which ignores
# permission bits, the program runs as the unprivileged "nobody".
source "$(dirname "$0")/lib/e2e.sh"
make_program_folder
user_home=$(mktemp -d)
script_cleanup() {
  chmod -R u+w "$PROGRAM_FOLDER" 2>/dev/null || true
  rm -rf "$user_home"
}
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
user_ini="$user_home/config/zopteran/ZOPTERAN.INI"
printf '%s\r\n' "[RYOUKIN]" "FileSize=777" "[SETTEI]" "DenwaKijyunRyoukin=12" >"$ini"
chmod 444 "$ini"
chmod 555 "$PROGRAM_FOLDER"
folder_before=$(ls -lA --time-style=full-iso "$PROGRAM_FOLDER")
ini_before=$(md5sum <"$ini")

run_once() {  # what to type into FileSize, or nothing
  start_as_user "$user_home" "$user_home/zopteran.log" \
    env HOME="$user_home" XDG_CONFIG_HOME="$user_home/config" "$PROGRAM_FOLDER/zopteran"
  local main
  main=$(wait_window "ゾプテラン")
  # A message over the main window (a file that could not be read or
  # created) would be a second window of that title.
  [[ $(xdotool search --onlyvisible --name "^ゾプテラン\$" | wc -l) -eq 1 ]] ||
    fail "a message showed at start-up"
  if [[ -n "${1:-}" ]]; then
    focus_window "$main"
    xdotool type --delay 50 "$1"
  fi
  # A failed save would hold the exit in its message: quit_program would
  # find the program still running.
  quit_program "$main"
  ! grep -q "zopteran: " "$user_home/zopteran.log" ||
    fail "the program reported: $(grep "zopteran: " "$user_home/zopteran.log")"
}

# Two such copies, before the user has a file of their own, while the loads
# read the program folder's: the lock is keyed by the file the saves go to
# (the user's), in the user's runtime folder, and a second start hands over
# to the running copy. A lock keyed by the file loaded would let a copy
# that already saved there run beside one that has not. The user's file
# goes again after, for the first start below.
copy_name() { echo "zopteran-$(printf '%s' "$(realpath -m "$1")" | sha256sum | cut -c1-32)"; }
runtime=$XDG_RUNTIME_DIR
[[ $(id -u) -ne 0 ]] || runtime="$user_home/.runtime"  # start_as_user's, for "nobody"
start_as_user "$user_home" "$user_home/zopteran.log" \
  env HOME="$user_home" XDG_CONFIG_HOME="$user_home/config" "$PROGRAM_FOLDER/zopteran"
main=$(wait_window "ゾプテラン")
first_pid=$PROGRAM_PID
[[ -f "$runtime/$(copy_name "$user_ini").lock" ]] ||
  fail "no lock keyed by the user's file: $(ls -A "$runtime")"
[[ ! -e "$runtime/$(copy_name "$ini").lock" ]] || fail "a lock keyed by the program folder's file"
start_as_user "$user_home" "$user_home/second.log" \
  env HOME="$user_home" XDG_CONFIG_HOME="$user_home/config" "$PROGRAM_FOLDER/zopteran"
wait_exit
((PROGRAM_STATUS == 0)) || fail "the second copy ended with $PROGRAM_STATUS: $(cat "$user_home/second.log")"
[[ $(xdotool search --onlyvisible --name "^ゾプテラン\$" | wc -l) -eq 1 ]] ||
  fail "two copies run on one settings file"
PROGRAM_PID=$first_pid
quit_program "$main"
rm -rf "$user_home/config"

# The first start: the program folder's file is read, the user's file written.
run_once 4321
[[ -f "$user_ini" ]] || fail "no settings file in the user's folder"
expect_all_keys "$user_ini"
[[ $(ini_value "$user_ini" SETTEI DenwaKijyunRyoukin) == 12 ]] ||
  fail "the program folder's tariff was not the one loaded"
[[ $(ini_value "$user_ini" RYOUKIN FileSize) == 4321 ]] || fail "the typed size was not saved"

# The next start reads the user's file: a tariff changed there survives it.
sed -i 's/^DenwaKijyunRyoukin=12$/DenwaKijyunRyoukin=15/' "$user_ini"
run_once
[[ $(ini_value "$user_ini" SETTEI DenwaKijyunRyoukin) == 15 ]] ||
  fail "the next start did not load the user's file"
[[ $(ini_value "$user_ini" RYOUKIN FileSize) == 4321 ]] || fail "the size did not come back"

[[ "$(md5sum <"$ini")" == "$ini_before" ]] || fail "the program folder's file changed"
[[ "$(ls -lA --time-style=full-iso "$PROGRAM_FOLDER")" == "$folder_before" ]] ||
  fail "the program folder changed: $(ls -lA "$PROGRAM_FOLDER")"
echo "read-only program folder: ok"
