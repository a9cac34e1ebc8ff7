#pragma once

#include "platform/title_bar_hints.h"

class QWidget;

namespace zopteran::ui {

// Asks the window manager to draw on `window`'s title bar only what
// `titleBar` names, each time Qt makes its native window (Qt writes its own
// hints then, before the window is first shown). Qt's window flags say the
// same, but on X11 Qt leaves the boxes to the window manager, and most draw
// all of them. Elsewhere nothing is asked.
void KeepTitleBar(QWidget& window, platform::TitleBar titleBar);

}  // namespace zopteran::ui
