#include "ui/day_view/day_view_placement.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace zopteran::ui {
namespace {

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

}  // namespace

QRect BesideOwner(const QRect& owner, const QSize& frame, const QRect& available) {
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

void PlaceBeside(QWidget& window, const QWidget& owner) {
  const QScreen* screen = owner.screen();
  const QRect available = screen ? screen->availableGeometry() : owner.frameGeometry();
  // The size it shows at, with its latest texts.
  if (QLayout* layout = window.layout()) layout->activate();
  // Before its first showing a window knows no frame of its own: the owner's
  // frame margins stand in for it.
  const QSize margins = window.isVisible() ? window.frameGeometry().size() - window.size()
                                           : owner.frameGeometry().size() - owner.size();
  QRect frame = BesideOwner(owner.frameGeometry(), window.size() + margins, available);
  window.resize(frame.size() - margins);
  const QSize kept = window.size() + margins;
  // Kept larger than asked by its minimum size: placed again at that size.
  if (kept != frame.size()) frame = BesideOwner(owner.frameGeometry(), kept, available);
  // move() places the frame's top-left corner of a top-level window.
  window.move(frame.topLeft());
}

}  // namespace zopteran::ui
