#!/usr/bin/env bash
# The installed program, started by its link in bin/, with a program folder
# its user may not write: the settings file goes to the user's configuration
# folder with its 44 keys, and nothing is written into the program folder.
# Expects ZOPTERAN_BUILD_DIR (the build folder to install from).
source "$(dirname "$0")/e2e_lib.sh"
[[ -n "${ZOPTERAN_BUILD_DIR:-}" ]] || fail "ZOPTERAN_BUILD_DIR is not set"
mkdir -p "$ARTIFACTS"

prefix=$(mktemp -d)
user_home=$(mktemp -d)
cleanup() {
  chmod -R u+w "$prefix" 2>/dev/null || true
  rm -rf "$prefix" "$user_home"
}
trap cleanup EXIT

cmake --install "$ZOPTERAN_BUILD_DIR" --prefix "$prefix" >"$ARTIFACTS/installed_program_install.log"
program_folder="$prefix/lib/zopteran"
[[ -x "$program_folder/zopteran" ]] || fail "no program in $program_folder"
[[ -f "$program_folder/ZOPTERAN.HLP" ]] || fail "no help file in $program_folder"
[[ -L "$prefix/bin/zopteran" && $(readlink "$prefix/bin/zopteran") != /* ]] ||
  fail "bin/zopteran is not a relative link"
chmod 755 "$prefix"
chmod a-w "$program_folder"
before=$(ls -la --time-style=full-iso "$program_folder")

start_as_user "$user_home" "$user_home/zopteran.log" \
  env HOME="$user_home" XDG_CONFIG_HOME="$user_home/config" "$prefix/bin/zopteran"
main=$(wait_window "ゾプテラン")
focus_window "$main"
xdotool key alt+q
wait_exit
[[ $PROGRAM_STATUS -eq 0 ]] || fail "exit status $PROGRAM_STATUS"

ini="$user_home/config/zopteran/ZOPTERAN.INI"
[[ -f "$ini" ]] || fail "no settings file in the user's configuration folder"
expect_all_keys "$ini"
[[ ! -e "$program_folder/ZOPTERAN.INI" ]] || fail "a settings file in the program folder"
[[ "$(ls -la --time-style=full-iso "$program_folder")" == "$before" ]] ||
  fail "the program folder changed: $(ls -la "$program_folder")"
echo "installed program: ok"
