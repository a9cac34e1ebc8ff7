#include "ui/windows/bring_to_front.h"

#include <QApplication>
#include <QWidget>

namespace zopteran::ui {
namespace {

// QWidget::activateWindow asks the window system through
// QWindow::requestActivate, under X11 the window manager's
// _NET_ACTIVE_WINDOW, which leaves a window manager's focus-stealing rules
// to decide.
void RaiseAndActivate(QWidget& window) {
  window.raise();
  window.activateWindow();
}

}  // namespace

void BringToFront(QWidget& window) {
  if (window.isVisible()) {
    if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    RaiseAndActivate(window);
  }
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != &window && modal->isVisible()) RaiseAndActivate(*modal);
}

}  // namespace zopteran::ui
