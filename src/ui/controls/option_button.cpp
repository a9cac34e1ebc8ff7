#include "ui/controls/option_button.h"

#include <QKeyEvent>

#include "ui/controls/accessible_controls.h"

namespace zopteran::ui {

OptionButton::OptionButton(const QString& name, const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {
  MarkOptionButton(this);
  setObjectName(name);
  // Qt's own exclusivity would refuse to clear the chosen button from code.
  setAutoExclusive(false);
}

void OptionButton::Pair(OptionButton* first, OptionButton* second) {
  first->partner_ = second;
  second->partner_ = first;
  for (auto* button : {first, second}) {
    connect(button, &QAbstractButton::toggled, button, [button](bool on) {
      if (on && button->partner_) button->partner_->setChecked(false);
    });
  }
}

void OptionButton::nextCheckState() {
  setChecked(true);
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
      if (partner_ && partner_->isEnabled()) {
        partner_->setFocus(Qt::TabFocusReason);
        partner_->click();
        event->accept();
        return;
      }
      break;
    default:
      break;
  }
  QRadioButton::keyPressEvent(event);
}

}  // namespace zopteran::ui
