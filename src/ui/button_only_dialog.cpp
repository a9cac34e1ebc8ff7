#include "ui/button_only_dialog.h"

#include <QCloseEvent>

namespace zopteran::ui {

void ButtonOnlyDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
}

}  // namespace zopteran::ui
