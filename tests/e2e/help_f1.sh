#!/usr/bin/env bash
# F1 in FileSize opens the help window at the main window's topic (4000);
# 終了 ends the program and takes the help window with it.
#
# The help window's title is the same for every topic, so the topic is read
# from the picture: the help file is the built one with each topic heading
# given a colour of its own, and the viewer brings the chosen heading to the
# top of its view.
source "$(dirname "$0")/lib/e2e.sh"
make_program_folder
mark_help_topics 1000 4000 10000
help_title="ゾプテラン ヘルプ"

# The topic at the top of the help window's picture.
shown_topic() { top_topic "$1" 80 500; }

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
  [[ $(shown_topic "$ARTIFACTS/$1.png") == "$2" ]]
}
retry 5 shows_topic help_f1 4000 ||
  fail "F1 in FileSize shows topic $(shown_topic "$ARTIFACTS/help_f1.png"), expected 4000"

# ヘルプ (Ctrl+H) in the same run brings the general topic to the top, which
# shows the colours tell the topics apart.
focus_window "$main"
xdotool key ctrl+h
retry 5 shows_topic help_ctrl_h 1000 ||
  fail "ヘルプ shows topic $(shown_topic "$ARTIFACTS/help_ctrl_h.png"), expected 1000"

# 終了 from the main window: the program ends, the help window with it (a
# viewer that ran on its own would stay).
quit_program "$main"
xdotool search --onlyvisible --name "^${help_title}\$" >/dev/null 2>&1 &&
  fail "the help window outlived the program"
echo "help F1: ok"
