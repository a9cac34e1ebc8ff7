#pragma once

#include <QPoint>

#include "calc/stored_values.h"
#include "settings/value_store.h"

class QWidget;

namespace zopteran::ui {

// A window's stored edges are screen twips of its outer frame's top-left
// corner. A window goes where the store's edges put it, and the store takes
// the edges of where the window stands, where the program can know that
// (WindowPlacesKnown); elsewhere it keeps the edges it holds.
void MoveToStoredEdges(QWidget& window, const settings::ValueStore& store, calc::ValueId left,
                       calc::ValueId top);
void StoreEdges(const QWidget& window, settings::ValueStore& store, calc::ValueId left,
                calc::ValueId top);

// Whether the windowing system lets the program place its windows and read
// where they stand. A Wayland compositor does neither: a window there
// reports a place the program cannot know, so the store keeps the edges it
// was given (the last ones a session that could place the windows stored)
// and nothing moves a window into reach.
bool WindowsPlaceable();

// Whether the program can read back where its windows stand: not where it
// cannot place them, nor under an X11 window manager whose reports are not
// where the user sees the windows (platform::WindowPlacesKnown: weston's,
// with Xwayland). There a window's place as the program reads it comes from
// the window manager's answer to a move, which gives the window's place
// inside its frame, so the store keeps the edges it holds, as on Wayland.
bool WindowPlacesKnown();

// Puts the top-left corner of a top-level window's outer frame at `frame`
// (screen pixels), also for a window whose native window Qt has made but not
// shown yet (a window that owns a dialog shown before it, a window about to
// show): there Qt would place the client area at the point, as its frame is
// not known yet.
void MoveFrameTo(QWidget& window, QPoint frame);

// A window edge in screen twips as a pixel position. Edges that no window
// could take (beyond what Qt can place, or not a number) are brought to the
// nearest position it can.
int EdgePixels(float twips);

// The pixel position of a window's design edge, as the table of stored
// values gives it.
int DesignEdgePixels(calc::ValueId edge);

}  // namespace zopteran::ui
