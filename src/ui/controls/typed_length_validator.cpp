#include "ui/controls/typed_length_validator.h"

#include <QLineEdit>
#include <algorithm>

namespace zopteran::ui {

TypedLengthValidator::TypedLengthValidator(int maxLength, QLineEdit* field)
    : QValidator(field), maxLength_(maxLength), field_(field), before_(field->text()) {}

qsizetype TypedLengthValidator::limit() const {
  return std::max<qsizetype>(maxLength_, before_.size());
}

QValidator::State TypedLengthValidator::validate(QString& input, int& pos) const {
  // setText clears the undo history, and an undo leaves something to redo:
  // neither is an edit that adds text.
  const bool edit = field_->isUndoAvailable() && !field_->isRedoAvailable();
  if (!edit || input.size() <= limit()) {
    before_ = input;
    return Acceptable;
  }
  // Every edit that adds text leaves the cursor right behind what it added
  // and the text after the cursor as it was; keep what fits of the addition.
  const QStringView after = QStringView(input).mid(pos);
  qsizetype cut = pos - (input.size() - limit());
  if (cut < 0 || !QStringView(before_).endsWith(after)) return Invalid;
  if (cut > 0 && input.at(cut).isLowSurrogate()) --cut;  // never half a character
  const QString kept = input.left(cut).append(after);
  // A text changed here is set anew, which clears the undo history; when
  // nothing of the addition fits, refusing the edit makes the field take it
  // back and keep its history.
  if (kept == before_) return Invalid;
  input = kept;
  pos = static_cast<int>(cut);
  before_ = kept;
  return Acceptable;
}

}  // namespace zopteran::ui
