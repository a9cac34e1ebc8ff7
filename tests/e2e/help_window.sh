#!/usr/bin/env bash
# The help window as a help window behaves, on the real program under a dark
# desktop colour scheme without a link colour of its own (KDE's, read by Qt
# from kdeglobals) and at twice the scale: it opens inside the screen, its
# links read on the dark page, Esc closes it, Alt+Left returns to the topic
# before a link and Alt+Right goes there again, and Ctrl+F finds a word of
# the topic shown. Pictures in $ARTIFACTS.
#
# The help window's title is the same for every topic, so the topic is read
# from the picture: the help file is the built one with each topic heading
# given a colour of its own, and the viewer brings the chosen heading to the
# top of its view.
source "$(dirname "$0")/lib/e2e.sh"
make_program_folder
mark_help_topics 1000 4000
use_dark_desktop
export QT_SCALE_FACTOR=2
help_title="ゾプテラン ヘルプ"

# The topic at the top of the help window's picture, below its tool bar.
shown_topic() { top_topic "$1" 200 2000; }
shows_topic() {  # shot-name topic
  screenshot "$viewer" "$1"
  [[ $(shown_topic "$ARTIFACTS/$1.png") == "$2" ]]
}

start_program
main=$(wait_window "ゾプテラン")
focus_window "$main"

# ---- F1: inside the screen, links readable ----
xdotool key F1
viewer=$(wait_window "$help_title")
retry 5 shows_topic help_window_dark_x2 4000 ||
  fail "F1 shows topic $(shown_topic "$ARTIFACTS/help_window_dark_x2.png"), expected 4000"
eval "$(xdotool getwindowgeometry --shell "$viewer")"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
((X >= 0 && Y >= 0 && X + WIDTH <= screen_width && Y + HEIGHT <= screen_height)) ||
  fail "the help window at ${X},${Y} ${WIDTH}x${HEIGHT} runs off the ${screen_width}x${screen_height} screen"
# Qt's own link blue, which hardly reads on the dark page, is gone; the
# links are drawn in the pale blue that does.
shot="$ARTIFACTS/help_window_dark_x2.png"
(($(count_colour "$shot" "#0000ff") == 0)) || fail "links in pure blue on the dark page"
(($(count_colour "$shot" "#8ab4f8") > 50)) || fail "no links in the readable pale blue"

# ---- Esc closes ----
focus_window "$viewer"
xdotool key Escape
retry 5 window_gone "$help_title" || fail "Esc did not close the help window"

# ---- a link, then Alt+Left and Alt+Right ----
focus_window "$main"
xdotool key F1
viewer=$(wait_window "$help_title")
retry 5 shows_topic help_window_4000 4000 || fail "F1 again did not show topic 4000"
# The text has the keys; Tab goes to the topic's first link (to 1000), Enter follows it.
focus_window "$viewer"
xdotool key Tab Return
retry 5 shows_topic help_window_link 1000 ||
  fail "the link shows topic $(shown_topic "$ARTIFACTS/help_window_link.png"), expected 1000"
xdotool key alt+Left
retry 5 shows_topic help_window_back 4000 ||
  fail "Alt+Left shows topic $(shown_topic "$ARTIFACTS/help_window_back.png"), expected 4000"
xdotool key alt+Right
retry 5 shows_topic help_window_forward 1000 ||
  fail "Alt+Right shows topic $(shown_topic "$ARTIFACTS/help_window_forward.png"), expected 1000"

# ---- Ctrl+F finds a word of the topic shown ----
# "Ctrl+H" stands in the menu table of topic 1000, below what the view
# shows at first: finding it brings it into view, selected.
# The selection is in the desktop's selection colour; only the text below
# the tool bar is counted, where the search field's focus frame is not.
selected_pixels() {  # picture
  local text
  text=$(mktemp --suffix=.png)
  convert "$1" -crop "${SHOT_WIDTH}x$((SHOT_HEIGHT - 80))+0+80" +repage "$text"
  count_colour "$text" "rgb(61,174,233)"
  rm -f "$text"
}
(($(selected_pixels "$ARTIFACTS/help_window_forward.png") == 0)) ||
  fail "text in the selection colour before any search"
xdotool key ctrl+f
xdotool type --delay 50 "Ctrl+H"
found() {
  screenshot "$viewer" help_window_found
  (($(selected_pixels "$ARTIFACTS/help_window_found.png") > 200))
}
retry 5 found || fail "Ctrl+F did not find and select Ctrl+H"

focus_window "$viewer"
xdotool key Escape
retry 5 window_gone "$help_title" || fail "Esc in the search field did not close the help window"
quit_program "$main"
echo "help window: ok"
