#include "ui/windows/whole_on_screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "ui/windows/window_placement.h"

namespace zopteran::ui {

WholeOnScreen::WholeOnScreen(QObject* parent) : QObject(parent) {
  QCoreApplication::instance()->installEventFilter(this);
}

WholeOnScreen::~WholeOnScreen() {
  if (QCoreApplication* application = QCoreApplication::instance()) {
    application->removeEventFilter(this);
  }
}

// Qt tells a window that it shows before it hands it to the window system:
// a move now places it as it first appears. The window system's own show
// events (un-minimising) leave it where the user has it.
bool WholeOnScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType()) {
    return false;
  }
  auto* window = static_cast<QWidget*>(watched);
  const Qt::WindowType type = window->windowType();
  if (!window->isWindow() || (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool))
    return false;
  const QWindow* native = window->windowHandle();
  if (native && native->isVisible()) return false;
  KeepWhole(*window, AvailableScreenAreas());
  return false;
}

}  // namespace zopteran::ui
