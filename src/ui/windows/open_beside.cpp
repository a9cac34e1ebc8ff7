#include "ui/windows/open_beside.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <cstdint>
#include <tuple>
#include <vector>

#include "ui/windows/rect_measures.h"

namespace zopteran::ui {
namespace {

// The gap between the help window and its owner.
constexpr int kSideGap = 8;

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
  // The area covered is the product of the overlaps along both axes, each
  // the least at its own end of the room.
  const int x = LeastOverlapping(lowX, highX, size.width(), owner.left(), owner.width(), highX);
  const int y = LeastOverlapping(lowY, highY, size.height(), owner.top(), owner.height(), levelY);
  return {QPoint(x, y), size};
}

// Of the places of a frame of `size` inside `room`, the one that covers the
// least of `keepClear`, then of the owner, then lies nearest the owner and
// most level with it. The least covering places lie at the ends of the room
// or where an edge meets an edge of the owner or of `keepClear`.
QRect LeastCoveringIn(const QRect& room, const QSize& size, const QRect& owner,
                      const QRect& keepClear) {
  const int lowX = room.left();
  const int highX = std::max(lowX, room.right() + 1 - size.width());
  const int lowY = room.top();
  const int highY = std::max(lowY, room.bottom() + 1 - size.height());
  const auto xs = {lowX,
                   highX,
                   owner.left(),
                   owner.right() + 1 + kSideGap,
                   owner.left() - kSideGap - size.width(),
                   keepClear.right() + 1,
                   keepClear.left() - size.width()};
  const auto ys = {lowY,
                   highY,
                   owner.top(),
                   owner.bottom() + 1 + kSideGap,
                   owner.top() - kSideGap - size.height(),
                   keepClear.bottom() + 1,
                   keepClear.top() - size.height()};
  QRect best;
  std::tuple<std::int64_t, std::int64_t, std::int64_t, int, int> bestScore;
  for (const int x : xs) {
    for (const int y : ys) {
      const QRect place(QPoint(std::clamp(x, lowX, highX), std::clamp(y, lowY, highY)), size);
      const auto score = std::make_tuple(keepClear.isEmpty() ? 0 : SharedArea(place, keepClear),
                                         SharedArea(place, owner), SquaredGap(place, owner),
                                         std::abs(place.top() - owner.top()),
                                         std::abs(place.left() - owner.left()));
      if (best.isNull() || score < bestScore) {
        best = place;
        bestScore = score;
      }
    }
  }
  return best;
}

// Of the rooms, the one that takes the frame at the largest size, at least
// `smallest`; null when none does. A tie goes to the room named first.
QRect LargestRoom(const std::vector<QRect>& rooms, const QSize& size, const QSize& smallest,
                  const QRect& area) {
  QRect best;
  std::int64_t bestArea = 0;
  for (const QRect& given : rooms) {
    const QRect room = given & area;
    if (room.width() < smallest.width() || room.height() < smallest.height()) continue;
    const QSize fitted = size.boundedTo(room.size());
    const std::int64_t taken = std::int64_t{fitted.width()} * fitted.height();
    if (taken > bestArea) {
      best = room;
      bestArea = taken;
    }
  }
  return best;
}

// The rooms of `area` beside `rect`, a gap from it: right, left, below, above.
std::vector<QRect> RoomsBeside(const QRect& rect, const QRect& area, int gap) {
  return {QRect(QPoint(rect.right() + 1 + gap, area.top()), area.bottomRight()),
          QRect(area.topLeft(), QPoint(rect.left() - 1 - gap, area.bottom())),
          QRect(QPoint(area.left(), rect.bottom() + 1 + gap), area.bottomRight()),
          QRect(area.topLeft(), QPoint(area.right(), rect.top() - 1 - gap))};
}

QRect SideOrLeastCovering(const QRect& owner, const QSize& frame, const QRect& area,
                          const BesideRoom& room) {
  const QSize size = frame.boundedTo(area.size()).expandedTo(QSize(1, 1));
  const int levelY = std::clamp(owner.top(), area.top(), area.bottom() + 1 - size.height());
  for (const QRect& side : {QRect(QPoint(owner.right() + 1 + kSideGap, levelY), size),
                            QRect(QPoint(owner.left() - kSideGap - size.width(), levelY), size)}) {
    if (area.contains(side)) return side;
  }
  const QRect& keepClear = room.keepClear;
  if (!room.smallest.isEmpty()) {
    const QRect beside = LargestRoom(RoomsBeside(owner, area, kSideGap), size, room.smallest, area);
    if (!beside.isNull()) {
      return LeastCoveringIn(beside, size.boundedTo(beside.size()), owner, keepClear);
    }
  }
  const QRect over = LeastCoveringIn(area, size, owner, keepClear);
  if (keepClear.isEmpty() || !over.intersects(keepClear) || room.smallest.isEmpty()) return over;
  const QRect clear = LargestRoom(RoomsBeside(keepClear, area, 0), size, room.smallest, area);
  if (clear.isNull()) return over;
  return LeastCoveringIn(clear, size.boundedTo(clear.size()), owner, keepClear);
}

}  // namespace

QRect KeepInside(QRect frame, const QRect& area) {
  frame.setSize(frame.size().boundedTo(area.size()));
  frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
  frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
  return frame;
}

QRect FrameBeside(BesideRule rule, const QRect& owner, const QSize& frame, const QRect& area,
                  const BesideRoom& room) {
  switch (rule) {
    case BesideRule::kSideOrLeastCovering:
      return SideOrLeastCovering(owner, frame, area, room);
    case BesideRule::kAnySideOrLeastCovering:
      return AnySideOrLeastCovering(owner, frame, area);
  }
  return KeepInside(QRect(owner.topLeft(), frame), area);
}

}  // namespace zopteran::ui
