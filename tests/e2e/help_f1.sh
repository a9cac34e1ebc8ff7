#!/usr/bin/env bash
# F1 in FileSize opens the help window at the main window's topic (4000);
# 終了 ends the program and takes the help window with it.
#
# The help window's title is the same for every topic, so the topic is read
# from the picture: the help file is the built one with each topic heading
# given a colour of its own, and the viewer brings the chosen heading to the
# top of its view.
source "$(dirname "$0")/e2e_lib.sh"
make_program_folder
[[ -f "$PROGRAM_FOLDER/ZOPTERAN.HLP" ]] || fail "no help file next to the program"
sed -i -e 's|<h2><a name="1000">|<h2 style="background-color:#ff0000"><a name="1000">|' \
  -e 's|<h2><a name="4000">|<h2 style="background-color:#00ff00"><a name="4000">|' \
  -e 's|<h2><a name="10000">|<h2 style="background-color:#0000ff"><a name="10000">|' \
  "$PROGRAM_FOLDER/ZOPTERAN.HLP"
[[ $(grep -c '<h2 style="background-color:' "$PROGRAM_FOLDER/ZOPTERAN.HLP") -eq 3 ]] ||
  fail "the help file's topic headings have changed; mark them anew"
help_title="ゾプテラン ヘルプ"

# Which topic heading is in the top rows of the help window's picture.
top_topic() {
  local shot=$1 strip found=()
  strip=$(mktemp --suffix=.png)
  convert "$shot" -crop "${SHOT_WIDTH}x80+0+0" +repage "$strip"
  for pair in "1000 #ff0000" "4000 #00ff00" "10000 #0000ff"; do
    read -r topic colour <<<"$pair"
    (($(count_colour "$strip" "$colour") > 500)) && found+=("$topic")
  done
  rm -f "$strip"
  echo "${found[*]:-none}"
}

start_program
main=$(wait_window "ゾプテラン")
focus_window "$main"
xdotool search --onlyvisible --name "^${help_title}\$" >/dev/null 2>&1 &&
  fail "a help window before any help was asked for"

# FileSize has the focus at start; F1 there.
xdotool key F1
viewer=$(wait_window "$help_title")
shows_topic() {  # shot-name topic
  screenshot "$viewer" "$1"
  [[ $(top_topic "$ARTIFACTS/$1.png") == "$2" ]]
}
retry 5 shows_topic help_f1 4000 ||
  fail "F1 in FileSize shows topic $(top_topic "$ARTIFACTS/help_f1.png"), expected 4000"

# ヘルプ (Ctrl+H) in the same run brings the general topic to the top, which
# shows the colours tell the topics apart.
focus_window "$main"
xdotool key ctrl+h
retry 5 shows_topic help_ctrl_h 1000 ||
  fail "ヘルプ shows topic $(top_topic "$ARTIFACTS/help_ctrl_h.png"), expected 1000"

# 終了 from the main window: the program ends, the help window with it (a
# viewer that ran on its own would stay).
quit_program "$main"
xdotool search --onlyvisible --name "^${help_title}\$" >/dev/null 2>&1 &&
  fail "the help window outlived the program"
echo "help F1: ok"
