#pragma once

#include <QRect>

class QWidget;

namespace zopteran::ui {

// Marks a control of a window as one that a window opening beside it
// leaves uncovered where it can (BesideRoom::keepClear): the buttons that
// close the window.
void MarkKeepClear(QWidget& control);

// Where the marked controls of `window` stand on the screen, together (the
// smallest rectangle holding them all); null when it has none.
QRect KeepClearOf(const QWidget& window);

}  // namespace zopteran::ui
