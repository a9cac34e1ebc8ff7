#include "ui/controls/keyboard_context_menu.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QShortcut>

namespace zopteran::ui {

void OpenContextMenusWithShiftF10(QWidget* window) {
  auto* shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, window, [window] {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window) target = window;
    const QPoint global = KeyboardMenuPosition(target);
    // Sent, not posted, through the application: the event climbs from the
    // focused control to the window like the Menu key's.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, target->mapFromGlobal(global), global);
    QApplication::sendEvent(target, &event);
  });
}

QPoint KeyboardMenuPosition(const QWidget* widget) {
  if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
    return field->mapToGlobal(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().bottomLeft());
  }
  return widget->mapToGlobal(widget->rect().center());
}

}  // namespace zopteran::ui
