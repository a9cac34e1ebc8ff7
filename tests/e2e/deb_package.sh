#!/usr/bin/env bash
# The DEB package of a built release: its contents, installing it into the
# system, one start and 終了 of the installed program as an unprivileged user
# (whose settings must land in ~/.config/zopteran), and removing it again.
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
grep -qE ' \./usr/bin/zopteran -> \.\./lib/zopteran/zopteran$' <<<"$contents" ||
  fail "the package lacks the link ./usr/bin/zopteran -> ../lib/zopteran/zopteran"

user_home=$(mktemp -d)
installed=0
script_cleanup() {
  if ((installed)); then
    DEBIAN_FRONTEND=noninteractive apt-get remove -y -q zopteran >"$ARTIFACTS/apt-remove.log" 2>&1 ||
      echo "apt-get remove failed, see $ARTIFACTS/apt-remove.log" >&2
  fi
  rm -rf "$user_home"
}

DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$ARTIFACTS/apt-install.log" 2>&1 ||
  { cat "$ARTIFACTS/apt-install.log" >&2; fail "apt-get install"; }
installed=1
[[ $(readlink -f /usr/bin/zopteran) == /usr/lib/zopteran/zopteran ]] ||
  fail "/usr/bin/zopteran does not lead to /usr/lib/zopteran/zopteran"
# The user's own configuration folder, by its default place.
quit_installed_program "$user_home" "$user_home/.config/zopteran/ZOPTERAN.INI" /usr/lib/zopteran \
  env -u XDG_CONFIG_HOME HOME="$user_home" /usr/bin/zopteran

DEBIAN_FRONTEND=noninteractive apt-get remove -y -q zopteran >"$ARTIFACTS/apt-remove.log" 2>&1 ||
  { cat "$ARTIFACTS/apt-remove.log" >&2; fail "apt-get remove"; }
installed=0
[[ ! -e /usr/bin/zopteran && ! -e /usr/lib/zopteran/zopteran ]] ||
  fail "the program is still there after apt-get remove"
echo "deb package: ok"
