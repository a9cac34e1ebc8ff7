#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace zopteran::ui {

// Where a window whose frame is `frame` goes beside the window whose frame
// is `owner`, inside `available` (the available area of the owner's screen;
// all in screen pixels), as the frame it then has. A frame larger than the
// area is first cut down to it. It goes to the owner's right where it fits
// there, else to its left, else below it, else above it, level with the
// owner's top (or left) edge as far as the area allows. Where it fits beside
// on no side, it goes where it covers the least of the owner.
QRect BesideOwner(const QRect& owner, const QSize& frame, const QRect& available);

// Moves `window`, a top-level window not shown or shown, where BesideOwner
// puts it beside `owner` on the owner's screen, made smaller when that
// screen is.
void PlaceBeside(QWidget& window, const QWidget& owner);

}  // namespace zopteran::ui
