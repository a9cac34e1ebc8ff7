#pragma once

#include <QRect>
#include <algorithm>
#include <cstdint>

namespace zopteran::ui {

// How much two rectangles share, in pixels; 0 when they do not meet.
inline std::int64_t SharedArea(const QRect& a, const QRect& b) {
  const QRect shared = a & b;
  return shared.isEmpty() ? 0 : std::int64_t{shared.width()} * shared.height();
}

// How far apart two rectangles are, squared; 0 when they meet.
inline std::int64_t SquaredGap(const QRect& a, const QRect& b) {
  const std::int64_t dx = std::max<std::int64_t>(
      {0, std::int64_t{b.left()} - a.right(), std::int64_t{a.left()} - b.right()});
  const std::int64_t dy = std::max<std::int64_t>(
      {0, std::int64_t{b.top()} - a.bottom(), std::int64_t{a.top()} - b.bottom()});
  return dx * dx + dy * dy;
}

}  // namespace zopteran::ui
