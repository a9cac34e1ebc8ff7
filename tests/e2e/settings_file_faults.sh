#!/usr/bin/env bash
# The settings file when it cannot be written or is no file at all:
# (a) the program folder on a full disk: at 終了 a message window names the
#     file, and the old file is left as it was;
# (b) a FIFO as ZOPTERAN.INI: the program still starts at once, tells where
#     the file is and where the settings go instead, saves there at 終了
#     without a word, and the FIFO is still a FIFO after the run.
# Without root, or where no tmpfs may be mounted, it exits 77: skipped.
source "$(dirname "$0")/lib/e2e.sh"

if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: settings file faults need root to mount a small tmpfs"
  exit 77
fi

MOUNTED=""
script_cleanup() {
  if [[ -n "$MOUNTED" ]]; then
    umount -l "$MOUNTED" || true
    rmdir "$MOUNTED" || true
  fi
}

# Checks the picture of a message window: big enough for its four lines,
# with the yellow warning sign.
expect_message_picture() {
  local id=$1 name=$2 yellow
  message_painted() {
    screenshot "$id" "$name"
    yellow=$(count_colour "$ARTIFACTS/$name.png" "#ffff00")
    ((yellow > 100))
  }
  retry 5 message_painted || fail "$name shows no warning sign ($yellow yellow pixels)"
  ((SHOT_WIDTH > 200 && SHOT_HEIGHT > 80)) || fail "$name is ${SHOT_WIDTH}x$SHOT_HEIGHT"
  echo "$name: ${SHOT_WIDTH}x$SHOT_HEIGHT, $yellow pixels of the warning sign"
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
# The program's output goes to the full disk too; it is not needed here.
dd if=/dev/zero of="$PROGRAM_FOLDER/filler" bs=64k status=none 2>/dev/null || true
[[ $(df --output=avail "$PROGRAM_FOLDER" | tail -n1) -eq 0 ]] || fail "the disk is not full"

start_program
main=$(wait_window "ゾプテラン")
focus_window "$main"
xdotool type --delay 50 "500"
xdotool key alt+q
message=$(wait_message "$main")
expect_message_picture "$message" settings_file_disk_full
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended before the message was answered"
focus_window "$message"
xdotool key Return
wait_exit
[[ $PROGRAM_STATUS -eq 0 ]] || fail "exit status $PROGRAM_STATUS"
cmp -s "$ini" "$before" || fail "the old settings file changed: $(head -c 200 "$ini")"
[[ -z "$(find "$PROGRAM_FOLDER" -maxdepth 1 -name '.ZOPTERAN.INI.tmp-*')" ]] ||
  fail "a temporary file was left"
rm -f "$before"
umount -l "$MOUNTED"
rmdir "$MOUNTED"
MOUNTED=""
PROGRAM_FOLDER=""
echo "full disk: ok"

# --- (b) a FIFO as the settings file ----------------------------------------
make_program_folder
ini="$PROGRAM_FOLDER/ZOPTERAN.INI"
mkfifo "$ini"
started=$(date +%s%N)
start_program
main=$(wait_window "ゾプテラン")
message=$(wait_message "$main")
elapsed_ms=$((($(date +%s%N) - started) / 1000000))
((elapsed_ms < 15000)) || fail "the start-up took $elapsed_ms ms"
echo "FIFO: main window and message after $elapsed_ms ms"
expect_message_picture "$message" settings_file_fifo
focus_window "$message"
xdotool key Return
# The save at exit goes to the user's folder: no message holds up the end.
quit_program "$main"
[[ -p "$ini" ]] || fail "ZOPTERAN.INI is no longer a FIFO"
expect_all_keys "$XDG_CONFIG_HOME/zopteran/ZOPTERAN.INI"
echo "FIFO: ok"
