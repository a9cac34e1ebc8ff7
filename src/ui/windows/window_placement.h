#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

namespace zopteran::ui {

// Where a window goes whose outer frame is `frame` (screen pixels), with a
// title bar along the top `titleHeight` pixels of it, on screens whose
// available areas are `screens`. A window stays where it is as long as a
// piece of its title bar the user can take hold of, kGripWidth wide (or the
// whole bar, when the frame is narrower) and at least half the bar high,
// lies on one screen. Otherwise, as after a monitor was removed, the
// resolution or scale lowered, or a position typed into the settings file,
// it is moved onto the screen nearest to its title bar, as little as gets it
// inside; a frame larger than that screen goes to its top-left corner. With
// no screens it stays.
QPoint ReachablePosition(const QList<QRect>& screens, const QRect& frame, int titleHeight);

inline constexpr int kGripWidth = 40;

// The available areas (without task bars and panels) of the screens there
// are now, the primary one first.
QList<QRect> AvailableScreenAreas();

// Moves a top-level window where ReachablePosition puts it; a window it
// leaves alone is not touched at all, nor is any where windows cannot be
// placed (WindowsPlaceable). Returns whether it moved.
bool KeepReachable(QWidget& window, const QList<QRect>& screens);

// Where ReachablePosition puts a window not made yet, stored at `stored`
// with a client area of `size`: the style's title bar stands in for the
// frame the window manager will add, as for a made window not yet shown.
QPoint ReachablePositionBeforeMade(const QList<QRect>& screens, QPoint stored, QSize size);

}  // namespace zopteran::ui
