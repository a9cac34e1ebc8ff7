#include "ui/controls/button_only_dialog.h"

#include <QCloseEvent>
#include <QEvent>

#include "ui/controls/title_bar.h"

namespace zopteran::ui {

ButtonOnlyDialog::ButtonOnlyDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags) {
  KeepTitleBar(*this, platform::TitleBar::CaptionOnly);
}

void ButtonOnlyDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
}

void ButtonOnlyDialog::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || !(windowState() & Qt::WindowMinimized)) return;
  // Queued: the change is still being delivered, and the window manager
  // still minimising the window.
  QMetaObject::invokeMethod(
      this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); }, Qt::QueuedConnection);
}

}  // namespace zopteran::ui
