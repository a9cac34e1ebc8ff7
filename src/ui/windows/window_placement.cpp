#include "ui/windows/window_placement.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cstdint>

#include "ui/windows/window_edges.h"

namespace zopteran::ui {

namespace {

// How far apart two rectangles are, squared; 0 when they meet.
std::int64_t SquaredGap(const QRect& a, const QRect& b) {
  const std::int64_t dx = std::max<std::int64_t>(
      {0, std::int64_t{b.left()} - a.right(), std::int64_t{a.left()} - b.right()});
  const std::int64_t dy = std::max<std::int64_t>(
      {0, std::int64_t{b.top()} - a.bottom(), std::int64_t{a.top()} - b.bottom()});
  return dx * dx + dy * dy;
}

// `start` moved as little as keeps [start, start + length) inside
// [low, low + room); the low end when it cannot.
int Inside(int start, int length, int low, int room) {
  if (length >= room) return low;
  return std::clamp(start, low, low + room - length);
}

}  // namespace

QPoint ReachablePosition(const QList<QRect>& screens, const QRect& frame, int titleHeight) {
  const int barHeight = std::max(titleHeight, 1);
  const QRect bar(frame.topLeft(), QSize(frame.width(), barHeight));
  const int gripWidth = std::min(kGripWidth, std::max(frame.width(), 1));
  const int gripHeight = (barHeight + 1) / 2;
  for (const QRect& screen : screens) {
    const QRect shown = bar & screen;
    if (shown.width() >= gripWidth && shown.height() >= gripHeight) return frame.topLeft();
  }
  if (screens.isEmpty()) return frame.topLeft();
  const QRect* nearest = &screens.front();
  for (const QRect& screen : screens) {
    if (SquaredGap(bar, screen) < SquaredGap(bar, *nearest)) nearest = &screen;
  }
  return {Inside(frame.left(), frame.width(), nearest->left(), nearest->width()),
          Inside(frame.top(), frame.height(), nearest->top(), nearest->height())};
}

QList<QRect> AvailableScreenAreas() {
  QList<QRect> areas;
  if (QScreen* primary = QGuiApplication::primaryScreen()) areas << primary->availableGeometry();
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen != QGuiApplication::primaryScreen()) areas << screen->availableGeometry();
  }
  return areas;
}

bool KeepReachable(QWidget& window, const QList<QRect>& screens) {
  if (!WindowsPlaceable()) return false;
  // Before its first showing a window knows neither its frame nor, with a
  // layout still to be run, always its final size: its size hint stands in,
  // and the style's title bar for the frame the window manager will add.
  const QRect frame = window.frameGeometry();
  const QSize size = window.isVisible() ? frame.size() : frame.size().expandedTo(window.sizeHint());
  const int titleHeight = std::max(window.geometry().top() - frame.top(),
                                   window.style()->pixelMetric(QStyle::PM_TitleBarHeight));
  const QPoint stored = window.pos();
  const QPoint placed = ReachablePosition(screens, QRect(stored, size), titleHeight);
  if (placed == stored) return false;
  MoveFrameTo(window, placed);
  return true;
}

QPoint ReachablePositionBeforeMade(const QList<QRect>& screens, QPoint stored, QSize size) {
  if (!WindowsPlaceable()) return stored;
  return ReachablePosition(screens, QRect(stored, size),
                           QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight));
}

}  // namespace zopteran::ui
