#pragma once

#include <QRect>
#include <QSize>

namespace zopteran::ui {

// How a window opens beside the window it belongs to, its owner.
enum class BesideRule {
  // To the owner's right, else to its left, a gap between them, level with
  // its top as far as the area allows; where neither side has room for the
  // whole frame, in the largest room beside the owner (right, left, below
  // or above it) that takes the frame at least at its smallest size;
  // where there is none, where it covers the least of the owner. The help
  // window.
  kSideOrLeastCovering,
  // To the owner's right, else its left, else below, else above it,
  // touching it and level with its top (or left) edge as far as the area
  // allows; where no side has room, where it covers the least of the owner.
  // The day view.
  kAnySideOrLeastCovering,
};

// What else a window opening beside its owner heeds.
struct BesideRoom {
  // A part of the owner (screen pixels) the window never covers where the
  // area has room for it elsewhere: the buttons that close the owner.
  QRect keepClear;
  // How small the frame may be made to open beside the owner, or clear of
  // `keepClear`, rather than over it; empty: never smaller than asked
  // (but for the area).
  QSize smallest;
};

// `frame` moved, and made smaller where it must, to lie inside `area`.
QRect KeepInside(QRect frame, const QRect& area);

// Where a window whose frame is `frame` opens by `rule` beside the window
// whose frame is `owner`, inside `area` (the available area of the owner's
// screen; all in screen pixels), as the frame it then has. A frame larger
// than the area is first cut down to it.
QRect FrameBeside(BesideRule rule, const QRect& owner, const QSize& frame, const QRect& area,
                  const BesideRoom& room = {});

}  // namespace zopteran::ui
