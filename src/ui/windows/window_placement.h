#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

namespace zopteran::ui {

// Where a window goes whose outer frame is `frame` (screen pixels), title bar
// included, on screens whose available areas are `screens`. A window whose
// whole frame lies on them (on one screen, or across screens side by side)
// stays exactly where it is. Any other, as at a first start on a small or
// scaled screen, after a monitor was removed, or at a position typed into
// the settings file, is moved onto the screen that holds the most of it (the
// nearest, when none holds any), as little as gets its whole frame inside; a
// frame larger than that screen goes to its top-left corner. With no screens
// it stays.
QPoint WholePosition(const QList<QRect>& screens, const QRect& frame);

// The available areas (without task bars and panels) of the screens there
// are now, the primary one first.
QList<QRect> AvailableScreenAreas();

// Moves a top-level window where WholePosition puts its frame, as it is or
// as it will be once shown (FrameMarginsOf); a window it leaves alone is not
// touched at all, nor is any where windows cannot be placed
// (WindowsPlaceable). Returns whether it moved.
bool KeepWhole(QWidget& window, const QList<QRect>& screens);

// Where WholePosition puts a window not made yet, stored at `stored` with a
// client area of `size`, in a frame of `margins` (those of another window
// the window manager frames alike).
QPoint WholePositionBeforeMade(const QList<QRect>& screens, QPoint stored, QSize size,
                               const QMargins& margins);

}  // namespace zopteran::ui
