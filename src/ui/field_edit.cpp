#include "ui/field_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace zopteran::ui {

FieldEdit::FieldEdit(const QString& name, int maxLength, bool inputMethod, QWidget* parent)
    : QLineEdit(parent), selectionLength_(maxLength), inputMethod_(inputMethod) {
  setObjectName(name);
  setMaxLength(maxLength);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // WA_InputMethodEnabled alone is not enough on a Qt 6 line edit; the
  // query below is what the platform input context asks.
  setAttribute(Qt::WA_InputMethodEnabled, inputMethod);
}

QVariant FieldEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled) return inputMethod_;
  return QLineEdit::inputMethodQuery(query);
}

void FieldEdit::selectForEntry() {
  setSelection(0, selectionLength_);
}

bool FieldEdit::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const auto& sequence : std::as_const(passThrough_)) {
      if (sequence.matches(pressed) == QKeySequence::ExactMatch) {
        // Left unaccepted, the key is tried as a shortcut before the field sees it.
        event->ignore();
        return true;
      }
    }
  }
  return QLineEdit::event(event);
}

void FieldEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // A menu that opened and closed over the field took nothing from it: what
  // the user had selected stays.
  if (event->reason() != Qt::PopupFocusReason) selectForEntry();
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit enterPressed();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace zopteran::ui
