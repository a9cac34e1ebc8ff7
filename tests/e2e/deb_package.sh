#!/usr/bin/env bash
# The DEB package of a built release: its contents, installing it into the
# system, one start and 終了 of the installed program as an unprivileged user
# and one as root (whose settings must land in their ~/.config/zopteran, never
# in the package's folder), and removing it again.
# Installs into the system, so it is not one of the ctest tests; run it as
# root under an X server:
#   xvfb-run -a -s "-screen 0 1280x1024x24" bash tests/e2e/deb_package.sh build/release
source "$(dirname "$0")/e2e_lib.sh"
build=$(realpath "${1:-build/release}")
[[ -f "$build/CPackConfig.cmake" ]] || fail "$build is not a configured build folder"
[[ $(id -u) -eq 0 ]] || fail "installing the package needs root"
ARTIFACTS=${ARTIFACTS:-$build/package/artifacts}
mkdir -p "$ARTIFACTS"

package_folder="$build/package"
rm -f "$package_folder"/zopteran_*.deb
(cd "$build" && cpack -G DEB -B "$package_folder") >"$ARTIFACTS/cpack.log" 2>&1 ||
  { cat "$ARTIFACTS/cpack.log" >&2; fail "cpack"; }
debs=("$package_folder"/zopteran_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $deb"

contents=$(dpkg -c "$deb")
for entry in ./usr/lib/zopteran/zopteran ./usr/lib/zopteran/ZOPTERAN.HLP \
  ./usr/share/applications/io.github.zopteran.Zopteran.desktop \
  ./usr/share/metainfo/io.github.zopteran.Zopteran.metainfo.xml \
  ./usr/share/icons/hicolor/{16x16,48x48,64x64,128x128,256x256}/apps/io.github.zopteran.Zopteran.png \
  ./usr/share/icons/hicolor/scalable/apps/io.github.zopteran.Zopteran.svg; do
  grep -qE " ${entry//./\\.}( |$)" <<<"$contents" || fail "the package lacks $entry"
done
grep -qE ' \./usr/lib/zopteran/installed-folder$' <<<"$contents" ||
  fail "the package lacks the mark of an installed program folder"
grep -qE ' \./usr/bin/zopteran -> \.\./lib/zopteran/zopteran$' <<<"$contents" ||
  fail "the package lacks the link ./usr/bin/zopteran -> ../lib/zopteran/zopteran"

user_home=$(mktemp -d)
root_home=$(mktemp -d)
installed=0
root_ran=0
script_cleanup() {
  # A program that wrote there anyway must not leave it on the machine.
  if ((root_ran)); then rm -f /usr/lib/zopteran/ZOPTERAN.INI; fi
  if ((installed)); then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -q zopteran >"$ARTIFACTS/apt-remove.log" 2>&1 ||
      echo "apt-get remove failed, see $ARTIFACTS/apt-remove.log" >&2
  fi
  rm -rf "$user_home" "$root_home"
}

DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$ARTIFACTS/apt-install.log" 2>&1 ||
  { cat "$ARTIFACTS/apt-install.log" >&2; fail "apt-get install"; }
installed=1
[[ $(readlink -f /usr/bin/zopteran) == /usr/lib/zopteran/zopteran ]] ||
  fail "/usr/bin/zopteran does not lead to /usr/lib/zopteran/zopteran"
# The user's own configuration folder, by its default place.
quit_installed_program "$user_home" "$user_home/.config/zopteran/ZOPTERAN.INI" /usr/lib/zopteran \
  env -u XDG_CONFIG_HOME HOME="$user_home" /usr/bin/zopteran

# Root may write into the package's folder, so only the install step's mark
# keeps the settings out of it. A temporary home keeps root's own clean.
[[ $(cat /usr/lib/zopteran/installed-folder) == /usr/lib/zopteran ]] ||
  fail "the mark names $(cat /usr/lib/zopteran/installed-folder), not /usr/lib/zopteran"
folder_before=$(ls -la --time-style=full-iso /usr/lib/zopteran)
root_ran=1
ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=xcb env -u XDG_CONFIG_HOME HOME="$root_home" \
  /usr/bin/zopteran >"$root_home/zopteran.log" 2>&1 &
PROGRAM_PID=$!
focus_window "$(wait_window "ゾプテラン")"
xdotool key alt+q
wait_exit
[[ $PROGRAM_STATUS -eq 0 ]] || fail "exit status $PROGRAM_STATUS as root"
[[ -f "$root_home/.config/zopteran/ZOPTERAN.INI" ]] || fail "no settings file in root's home"
expect_all_keys "$root_home/.config/zopteran/ZOPTERAN.INI"
[[ ! -e /usr/lib/zopteran/ZOPTERAN.INI ]] || fail "root's settings went into /usr/lib/zopteran"
[[ "$(ls -la --time-style=full-iso /usr/lib/zopteran)" == "$folder_before" ]] ||
  fail "root's run changed /usr/lib/zopteran: $(ls -la /usr/lib/zopteran)"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -q zopteran >"$ARTIFACTS/apt-remove.log" 2>&1 ||
  { cat "$ARTIFACTS/apt-remove.log" >&2; fail "apt-get remove"; }
installed=0
[[ ! -e /usr/bin/zopteran && ! -e /usr/lib/zopteran/zopteran ]] ||
  fail "the program is still there after apt-get remove"
echo "deb package: ok"
