#include "ui/controls/field_edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include "ui/controls/typed_length_validator.h"

namespace zopteran::ui {

FieldEdit::FieldEdit(const QString& name, int maxLength, bool inputMethod, QWidget* parent)
    : QLineEdit(parent),
      length_(new TypedLengthValidator(maxLength, this)),
      inputMethod_(inputMethod) {
  setObjectName(name);
  setValidator(length_);
  setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // WA_InputMethodEnabled alone is not enough on a Qt 6 line edit; the
  // query below is what the platform input context asks.
  setAttribute(Qt::WA_InputMethodEnabled, inputMethod);
}

FieldEdit::~FieldEdit() = default;

int FieldEdit::maxTypedLength() const {
  return length_->maxLength();
}

QVariant FieldEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImEnabled) return inputMethod_;
  if (query == Qt::ImMaximumTextLength) return static_cast<int>(length_->limit());
  return QLineEdit::inputMethodQuery(query);
}

void FieldEdit::selectForEntry() {
  setSelection(0, selectionLength());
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
  if (event->reason() == Qt::PopupFocusReason) return;
  selectForEntry();
  // The focus of a click comes before its press, which would put the cursor
  // where the pointer is and so undo the selection.
  focusedByClick_ = event->reason() == Qt::MouseFocusReason;
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
  focusedByClick_ = false;
  heldPress_.reset();
  QLineEdit::focusOutEvent(event);
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    emit enterPressed();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void FieldEdit::mousePressEvent(QMouseEvent* event) {
  if (std::exchange(focusedByClick_, false) && event->button() == Qt::LeftButton) {
    heldPress_.reset(event->clone());
    event->accept();
    return;
  }
  QLineEdit::mousePressEvent(event);
}

void FieldEdit::mouseMoveEvent(QMouseEvent* event) {
  if (heldPress_) {
    const QPointF moved = event->position() - heldPress_->position();
    // A hand that trembles while clicking is no drag.
    if (moved.manhattanLength() < QApplication::startDragDistance()) {
      event->accept();
      return;
    }
    // A drag that brings the focus selects from where it began, as in a
    // field that had the focus already.
    const std::unique_ptr<QMouseEvent> press = std::move(heldPress_);
    QLineEdit::mousePressEvent(press.get());
  }
  QLineEdit::mouseMoveEvent(event);
}

void FieldEdit::mouseReleaseEvent(QMouseEvent* event) {
  heldPress_.reset();
  QLineEdit::mouseReleaseEvent(event);
}

}  // namespace zopteran::ui
