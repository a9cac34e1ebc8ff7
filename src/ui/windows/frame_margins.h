#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace zopteran::ui {

// The frame round a top-level window's client area, in the window's own
// pixels: where it shows, as it is; before its first showing, as the X11
// window manager says it will be (asked for it), none where no window
// manager frames windows, and else room for a usual title bar and border;
// on other platforms as the toolkit has it.
// Rounded up: a window placed by it never runs off where it should lie.
QMargins FrameMarginsOf(QWidget& window);

// Gives a top-level window the outer frame `frame`, its frame being
// `margins`: the client area takes the rest, and the frame's top-left corner
// goes to the frame's place, shown or not yet.
void PlaceFrame(QWidget& window, const QRect& frame, const QMargins& margins);

}  // namespace zopteran::ui
