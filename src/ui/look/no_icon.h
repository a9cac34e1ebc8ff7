#pragma once

#include <QIcon>

namespace zopteran::ui {

// An icon for a window that shows none. A window given a null icon takes the
// program's; this one is not null, so the window keeps it, but it has no
// picture at any size, so the window system is handed no icon at all (on X11
// the window carries no _NET_WM_ICON).
QIcon NoIcon();

}  // namespace zopteran::ui
