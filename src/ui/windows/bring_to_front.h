#pragma once

class QWidget;

namespace zopteran::ui {

// Brings the program to the user as a second start of it asks: `window`
// (the main window) restored when minimised, raised and made the active
// window; a modal window open over it comes along and takes the keyboard,
// as the main window takes no input meanwhile. A window not shown yet (the
// start-up still waits in its first message) is not shown early.
void BringToFront(QWidget& window);

}  // namespace zopteran::ui
