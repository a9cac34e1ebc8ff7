#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace zopteran::ui {

// What an edit may add to a one-value field. What the user types, pastes,
// drops or commits from the input method keeps only what comes before its
// first line break (CR, LF, U+2028, U+2029), as a single-line field takes a
// paste: a value copied from a spreadsheet cell or a terminal line arrives
// without the break behind it, which the settings file could not hold. Then
// it never makes the text longer than the maximum length (or than the text
// already is, if the program put a longer one there): a paste is cut to what
// fits. A text the program sets stays whole, and so does an undo or redo,
// which only brings back a text the field held before.
//
// QLineEdit keeps line breaks in what it is given, and its setMaxLength cuts
// setText as well, and with a text longer than the limit it stops limiting
// insertions at all.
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
