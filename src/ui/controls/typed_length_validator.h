#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace zopteran::ui {

// A field's maximum length as a limit on editing only. What the user types,
// pastes, drops or commits from the input method never makes the text longer
// than the maximum length (or than the text already is, if the program put a
// longer one there), and a paste is cut to what fits. A text the program sets
// stays whole, and so does an undo or redo, which only brings back a text the
// field held before.
//
// QLineEdit::setMaxLength cannot do this: it cuts setText as well, and with a
// text longer than the limit it stops limiting insertions at all.
class TypedLengthValidator : public QValidator {
  Q_OBJECT

 public:
  TypedLengthValidator(int maxLength, QLineEdit* field);

  int maxLength() const { return maxLength_; }
  // The longest text the next edit may leave.
  qsizetype limit() const;

  State validate(QString& input, int& pos) const override;

 private:
  int maxLength_;
  QLineEdit* field_;
  // The text as it stood before the change being validated: every change of
  // the field's text passes through validate().
  mutable QString before_;
};

}  // namespace zopteran::ui
