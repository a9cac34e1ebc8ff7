#!/usr/bin/env bash
# The settings file when it cannot be written or is no file at all:
# (a) the program folder on a full disk: at 終了 a message window names the
#     file and the reason, and the old file is left as it was;
# (b) a FIFO as ZOPTERAN.INI: the program still starts, tells where the file
#     is, why it cannot be read and where the settings go instead, saves
#     there at 終了 without a word, and the FIFO is still a FIFO after the run.
# The messages are read over AT-SPI, as a screen reader reads them.
# Without root, or where no tmpfs may be mounted, it exits 77: skipped.
source "$(dirname "$0")/lib/e2e.sh"

if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: settings file faults need root to mount a small tmpfs"
  exit 77
fi

MOUNTED=""
script_cleanup() {
  stop_accessibility_bus
  if [[ -n "$MOUNTED" ]]; then
    umount -l "$MOUNTED" || true
    rmdir "$MOUNTED" || true
  fi
}

# The text of the settings-file message as a screen reader reads it (its
# labels over AT-SPI), against `expected`; and its picture in $ARTIFACTS.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || fail "no pyatspi (Debian package python3-pyatspi)"
expect_message_text() {  # window id, expected text, name
  local id=$1 expected=$2 name=$3 read
  read=$("$python" "$E2E_LIB/accessible_text.py" "$PROGRAM_PID" alert "ゾプテラン" | tr '\0' '\n') ||
    fail "$name: the message could not be read"
  [[ $read == "$expected" ]] || fail "$name reads:
$read
expected:
$expected"
  screenshot "$id" "$name"
}

# --- (a) a full disk --------------------------------------------------------
PROGRAM_FOLDER=$(mktemp -d)
# Room for the program (a sanitizer build is some 20 MiB) and a little more,
# which the filler then takes.
size_k=$(($(stat -c %s "$ZOPTERAN_BIN") / 1024 + 1024))
mount -t tmpfs -o "size=${size_k}k" tmpfs "$PROGRAM_FOLDER" || {
  echo "SKIP: cannot mount a tmpfs here"
  exit 77
}
MOUNTED=$PROGRAM_FOLDER
cp "$ZOPTERAN_BIN" "$PROGRAM_FOLDER/zopteran"
export XDG_CONFIG_HOME="$PROGRAM_FOLDER/config"
mkdir -p "$ARTIFACTS"
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
printf '%s\n' "[RYOUKIN]" "FileSize=77" "[SETTEI]" "DenwaKijyunRyoukin=12" >"$ini"
before=$(mktemp)
cp "$ini" "$before"
start_accessibility_bus
# The program's output goes to the full disk too; it is not needed here.
dd if=/dev/zero of="$PROGRAM_FOLDER/filler" bs=64k status=none 2>/dev/null || true
[[ $(df --output=avail "$PROGRAM_FOLDER" | tail -n1) -eq 0 ]] || fail "the disk is not full"

start_program
main=$(wait_window "ゾプテラン")
focus_window "$main"
xdotool type --delay 50 "500"
xdotool key alt+q
message=$(wait_message "$main")
expect_message_text "$message" "$(printf '%s\n' "設定ファイルを保存できませんでした。" "$ini" \
  "理由: ディスクの空き容量が足りません。" "ファイルは書き換えていません。")" settings_file_disk_full
program_running || fail "the program ended before the message was answered"
focus_window "$message"
xdotool key Return
wait_exit
[[ $PROGRAM_STATUS -eq 0 ]] || fail "exit status $PROGRAM_STATUS"
cmp -s "$ini" "$before" || fail "the old settings file changed: $(head -c 200 "$ini")"
[[ -z "$(find "$PROGRAM_FOLDER" -maxdepth 1 -name '.ZOPTERAN.INI.tmp-*')" ]] ||
  fail "a temporary file was left"
rm -f "$before"
stop_accessibility_bus
umount -l "$MOUNTED"
rmdir "$MOUNTED"
MOUNTED=""
PROGRAM_FOLDER=""
echo "full disk: ok"

# --- (b) a FIFO as the settings file ----------------------------------------
make_program_folder
start_accessibility_bus
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
mkfifo "$ini"
# A start that read the FIFO would wait for a writer that never comes: the
# window and the message would never show.
start_program
main=$(wait_window "ゾプテラン")
message=$(wait_message "$main")
expect_message_text "$message" "$(printf '%s\n' "設定ファイルを読み込めませんでした。" "$ini" \
  "理由: 通常のファイルではありません。" "初期値で起動します。このファイルは変更しません。" \
  "設定は次のファイルに保存します。" "$XDG_CONFIG_HOME/zopteran/ZOPTERAN.INI")" settings_file_fifo
focus_window "$message"
xdotool key Return
# The save at exit goes to the user's folder: no message holds up the end.
quit_program "$main"
[[ -p "$ini" ]] || fail "ZOPTERAN.INI is no longer a FIFO"
expect_all_keys "$XDG_CONFIG_HOME/zopteran/ZOPTERAN.INI"
echo "FIFO: ok"
