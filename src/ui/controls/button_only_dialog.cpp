#include "ui/controls/button_only_dialog.h"

#include <QCloseEvent>

#include "ui/controls/title_bar.h"

namespace zopteran::ui {

ButtonOnlyDialog::ButtonOnlyDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags) {
  KeepTitleBar(*this, platform::TitleBar::CaptionOnly);
}

void ButtonOnlyDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
}

}  // namespace zopteran::ui
