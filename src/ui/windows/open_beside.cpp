#include "ui/windows/open_beside.h"

#include <QPoint>
#include <algorithm>
#include <array>

namespace zopteran::ui {
namespace {

// The gap between the help window and its owner.
constexpr int kSideGap = 8;

QRect SideOrCentred(const QRect& owner, const QSize& frame, const QRect& area) {
  QRect place(QPoint(), frame.boundedTo(area.size()));
  if (owner.right() + kSideGap + place.width() <= area.right()) {
    place.moveTopLeft({owner.right() + 1 + kSideGap, owner.top()});
  } else if (owner.left() - kSideGap - place.width() >= area.left()) {
    place.moveTopLeft({owner.left() - kSideGap - place.width(), owner.top()});
  } else {
    place.moveCenter(owner.center());
  }
  return KeepInside(place, area);
}

// How much of [start, start + length) lies inside [ownerStart, ownerStart + ownerLength).
int Overlap(int start, int length, int ownerStart, int ownerLength) {
  return std::max(0,
                  std::min(start + length, ownerStart + ownerLength) - std::max(start, ownerStart));
}

// Of the two ends `low` and `high` of a frame's room along one axis, the
// one at which it overlaps the owner least; the overlap along one axis rises
// and falls once as the frame moves, so one of the ends is the least. A tie
// goes to `preferred`.
int LeastOverlapping(int low, int high, int length, int ownerStart, int ownerLength,
                     int preferred) {
  const int atLow = Overlap(low, length, ownerStart, ownerLength);
  const int atHigh = Overlap(high, length, ownerStart, ownerLength);
  if (atLow == atHigh) return preferred;
  return atLow < atHigh ? low : high;
}

QRect AnySideOrLeastCovering(const QRect& owner, const QSize& frame, const QRect& available) {
  const QSize size = frame.boundedTo(available.size()).expandedTo(QSize(1, 1));
  const int lowX = available.left();
  const int highX = available.right() - size.width() + 1;
  const int lowY = available.top();
  const int highY = available.bottom() - size.height() + 1;
  const int levelX = std::clamp(owner.left(), lowX, highX);
  const int levelY = std::clamp(owner.top(), lowY, highY);
  const std::array<QPoint, 4> beside = {
      QPoint(owner.right() + 1, levelY),            // right
      QPoint(owner.left() - size.width(), levelY),  // left
      QPoint(levelX, owner.bottom() + 1),           // below
      QPoint(levelX, owner.top() - size.height()),  // above
  };
  for (const QPoint& at : beside) {
    const QRect place(at, size);
    if (available.contains(place)) return place;
  }
  // Covered is the product of the overlaps along both axes, each the least
  // at its own end of the room.
  const int x = LeastOverlapping(lowX, highX, size.width(), owner.left(), owner.width(), highX);
  const int y = LeastOverlapping(lowY, highY, size.height(), owner.top(), owner.height(), levelY);
  return {QPoint(x, y), size};
}

}  // namespace

QRect KeepInside(QRect frame, const QRect& area) {
  frame.setSize(frame.size().boundedTo(area.size()));
  frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
  frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
  return frame;
}

QRect FrameBeside(BesideRule rule, const QRect& owner, const QSize& frame, const QRect& area) {
  switch (rule) {
    case BesideRule::kSideOrCentred:
      return SideOrCentred(owner, frame, area);
    case BesideRule::kAnySideOrLeastCovering:
      return AnySideOrLeastCovering(owner, frame, area);
  }
  return KeepInside(QRect(owner.topLeft(), frame), area);
}

}  // namespace zopteran::ui
