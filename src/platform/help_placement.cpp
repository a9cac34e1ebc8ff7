/*
 * Works out window rectangles by plain geometry: a frame is placed relative to its owner, then
 * shrunk and shifted into the given area.
 */
#include "platform/help_placement.h"

#include <algorithm>

namespace zopteran::platform {
namespace {

// The gap between a window and its owner when it opens beside it.
constexpr int kGap = 8;

}  // namespace

QRect KeepInside(QRect frame, const QRect& area) {
  // Shrinking comes first so that neither clamp gets an upper bound below its lower one, which
  // std::clamp leaves undefined.
  frame.setSize(frame.size().boundedTo(area.size()));
  frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
  frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
  return frame;
}

QRect PlaceBeside(const QRect& owner, QSize size, const QRect& area) {
  QRect frame(QPoint(), size.boundedTo(area.size()));
  // With owner.right() at 99 and a width of 50, the frame spans 108 to 157.
  if (owner.right() + kGap + frame.width() <= area.right()) {
    frame.moveTopLeft({owner.right() + 1 + kGap, owner.top()});
  } else if (owner.left() - kGap - frame.width() >= area.left()) {
    frame.moveTopLeft({owner.left() - kGap - frame.width(), owner.top()});
  } else {
    frame.moveCenter(owner.center());
  }
  return KeepInside(frame, area);
}

}  // namespace zopteran::platform
