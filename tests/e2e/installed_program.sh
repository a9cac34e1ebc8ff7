#!/usr/bin/env bash
# The installed program, started by its link in bin/, with a program folder
# its user may not write: the settings file goes to the user's configuration
# folder with its 44 keys, and nothing is written into the program folder.
# Expects ZOPTERAN_BUILD_DIR (the build folder to install from).
source "$(dirname "$0")/lib/e2e.sh"
[[ -n "${ZOPTERAN_BUILD_DIR:-}" ]] || fail "ZOPTERAN_BUILD_DIR is not set"
mkdir -p "$ARTIFACTS"

prefix=$(mktemp -d)
user_home=$(mktemp -d)
script_cleanup() {
  chmod -R u+w "$prefix" 2>/dev/null || true
  rm -rf "$prefix" "$user_home"
}

cmake --install "$ZOPTERAN_BUILD_DIR" --prefix "$prefix" >"$ARTIFACTS/installed_program_install.log"
program_folder="$prefix/lib/zopteran"
[[ -x "$program_folder/zopteran" ]] || fail "no program in $program_folder"
[[ -f "$program_folder/ZOPTERAN.HLP" ]] || fail "no help file in $program_folder"
[[ $(cat "$program_folder/installed-folder") == "$program_folder" ]] ||
  fail "the installed program folder is not marked with its own path"
[[ -L "$prefix/bin/zopteran" && $(readlink "$prefix/bin/zopteran") != /* ]] ||
  fail "bin/zopteran is not a relative link"
chmod 755 "$prefix"
chmod a-w "$program_folder"
quit_installed_program "$user_home" "$user_home/config/zopteran/ZOPTERAN.INI" "$program_folder" \
  env HOME="$user_home" XDG_CONFIG_HOME="$user_home/config" "$prefix/bin/zopteran"
echo "installed program: ok"
