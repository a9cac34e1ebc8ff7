#pragma once

#include <QPoint>

class QWidget;

namespace zopteran::ui {

// Shift+F10 anywhere in `window` asks the focused control for its context
// menu as the Menu key does, so both keys reach the same menus.
void OpenContextMenusWithShiftF10(QWidget* window);

// Where a menu opened from the keyboard for `widget` stands, in screen
// coordinates: under a field's text cursor, else at the control's middle
// (the pointer may be anywhere).
QPoint KeyboardMenuPosition(const QWidget* widget);

}  // namespace zopteran::ui
