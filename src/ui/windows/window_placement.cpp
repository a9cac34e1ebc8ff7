#include "ui/windows/window_placement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "ui/windows/frame_margins.h"
#include "ui/windows/rect_measures.h"
#include "ui/windows/window_edges.h"

namespace zopteran::ui {

namespace {

// `start` moved as little as keeps [start, start + length) inside
// [low, low + room); the low end when it cannot.
int Inside(int start, int length, int low, int room) {
  if (length >= room) return low;
  return std::clamp(start, low, low + room - length);
}

// Far-off edges (a position typed into the file) stay far off without
// overflowing what QRect can hold.
QRect Bounded(const QRect& frame) {
  constexpr int kFar = 1 << 28;
  return {std::clamp(frame.left(), -kFar, kFar), std::clamp(frame.top(), -kFar, kFar),
          std::max(frame.width(), 1), std::max(frame.height(), 1)};
}

}  // namespace

QPoint WholePosition(const QList<QRect>& screens, const QRect& given) {
  if (screens.isEmpty()) return given.topLeft();
  const QRect frame = Bounded(given);
  QRegion uncovered(frame);
  for (const QRect& screen : screens) uncovered -= QRegion(screen);
  if (uncovered.isEmpty()) return given.topLeft();
  const QRect* target = &screens.front();
  for (const QRect& screen : screens) {
    const std::int64_t shared = SharedArea(frame, screen);
    const std::int64_t best = SharedArea(frame, *target);
    if (shared > best ||
        (shared == best && best == 0 && SquaredGap(frame, screen) < SquaredGap(frame, *target))) {
      target = &screen;
    }
  }
  return {Inside(frame.left(), frame.width(), target->left(), target->width()),
          Inside(frame.top(), frame.height(), target->top(), target->height())};
}

QList<QRect> AvailableScreenAreas() {
  QList<QRect> areas;
  if (QScreen* primary = QGuiApplication::primaryScreen()) areas << primary->availableGeometry();
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen != QGuiApplication::primaryScreen()) areas << screen->availableGeometry();
  }
  return areas;
}

bool KeepWhole(QWidget& window, const QList<QRect>& screens) {
  if (!WindowsPlaceable()) return false;
  // Before its first showing a window may not have its final size yet: its
  // layout is run now, and a window nothing has sized shows at its size hint.
  if (QLayout* layout = window.layout(); layout && !window.isVisible()) layout->activate();
  const QSize size = window.isVisible() || window.testAttribute(Qt::WA_Resized) ? window.size()
                                                                                : window.sizeHint();
  const QMargins margins = FrameMarginsOf(window);
  // A top-level window's place is its frame's top-left corner.
  const QRect frame(window.pos(), size.grownBy(margins));
  const QPoint placed = WholePosition(screens, frame);
  if (placed == frame.topLeft()) return false;
  MoveFrameTo(window, placed);
  return true;
}

QPoint WholePositionBeforeMade(const QList<QRect>& screens, QPoint stored, QSize size,
                               const QMargins& margins) {
  if (!WindowsPlaceable()) return stored;
  return WholePosition(screens, QRect(stored, size.grownBy(margins)));
}

}  // namespace zopteran::ui
