#include "ui/windows/modal_windows.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace zopteran::ui {

void PutAwayModalWindows() {
  // Each window hidden leaves the modal stack at once; the bound only keeps
  // a window that shows itself again on hiding from looping here.
  for (int left = 64; left > 0; --left) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->done(QDialog::Rejected);
    } else {
      modal->hide();
    }
  }
}

}  // namespace zopteran::ui
