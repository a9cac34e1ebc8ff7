#pragma once

#include <QRect>

namespace zopteran::platform {

// `frame` moved, and made smaller where it must, to lie inside `area`.
QRect KeepInside(QRect frame, const QRect& area);

// Where a window's frame of `size` opens: beside `owner` (to its right, else
// to its left, level with its top) where `area` has room for it, else
// centred over it; always inside `area`.
QRect PlaceBeside(const QRect& owner, QSize size, const QRect& area);

}  // namespace zopteran::platform
