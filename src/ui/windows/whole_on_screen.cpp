#include "ui/windows/whole_on_screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/windows/window_edges.h"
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
  const QEvent::Type type = event->type();
  if (type == QEvent::Move && placedAt_.contains(watched)) {
    auto* window = static_cast<QWidget*>(watched);
    const QWindow* native = window->windowHandle();
    if (!native || !native->isVisible() || window->frameGeometry() == window->geometry()) {
      return false;
    }
    // The window manager has framed and placed it.
    const QPoint placed = placedAt_.take(watched);
    if (window->pos() != placed) window->move(placed);
    return false;
  }
  if (type != QEvent::Show || event->spontaneous() || !watched->isWidgetType()) return false;
  auto* window = static_cast<QWidget*>(watched);
  const Qt::WindowType kind = window->windowType();
  if (!window->isWindow() || (kind != Qt::Window && kind != Qt::Dialog && kind != Qt::Tool)) {
    return false;
  }
  const QWindow* native = window->windowHandle();
  if (native && native->isVisible()) return false;
  const bool firstShowing = window->frameGeometry() == window->geometry();
  KeepWhole(*window, AvailableScreenAreas());
  if (firstShowing && window->testAttribute(Qt::WA_Moved) && WindowPlacesKnown()) {
    placedAt_.insert(watched, window->pos());
    // Only the window manager's first placing: the user's moves are the user's.
    QTimer::singleShot(1000, this, [this, watched] { placedAt_.remove(watched); });
    connect(watched, &QObject::destroyed, this, [this, watched] { placedAt_.remove(watched); });
  }
  return false;
}

}  // namespace zopteran::ui
