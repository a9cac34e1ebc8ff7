#include "ui/controls/typed_length_validator.h"

#include <QLineEdit>
#include <algorithm>
#include <utility>

namespace zopteran::ui {
namespace {

bool IsLineBreak(QChar c) {
  return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

TypedLengthValidator::TypedLengthValidator(int maxLength, QLineEdit* field)
    : QValidator(field), maxLength_(maxLength), field_(field), before_(field->text()) {}

qsizetype TypedLengthValidator::limit() const {
  return std::max<qsizetype>(maxLength_, before_.size());
}

QValidator::State TypedLengthValidator::validate(QString& input, int& pos) const {
  // setText clears the undo history, and an undo leaves something to redo:
  // neither is an edit that adds text.
  const bool edit = field_->isUndoAvailable() && !field_->isRedoAvailable();
  if (!edit) {
    before_ = input;
    return Acceptable;
  }
  // Every edit that adds text leaves the cursor right behind what it added
  // and the text after the cursor as it was. What it added begins no earlier
  // than where the text first differs from the one before, so a line break
  // the program put into the text before is never taken for an added one.
  QString kept = input;
  qsizetype cursor = pos;
  qsizetype added = 0;
  while (added < cursor && added < before_.size() && input.at(added) == before_.at(added)) ++added;
  const auto end = input.cbegin() + cursor;
  const auto lineBreak = std::find_if(input.cbegin() + added, end, IsLineBreak);
  if (lineBreak != end) {
    cursor = lineBreak - input.cbegin();
    kept = input.left(cursor).append(QStringView(input).mid(pos));
  }
  if (kept.size() > limit()) {
    // Keep what fits of the addition.
    const QStringView after = QStringView(kept).mid(cursor);
    qsizetype cut = cursor - (kept.size() - limit());
    if (cut < 0 || !QStringView(before_).endsWith(after)) return Invalid;
    if (cut > 0 && kept.at(cut).isLowSurrogate()) --cut;  // never half a character
    QString fitting = kept.left(cut).append(after);
    kept = std::move(fitting);
    cursor = cut;
  }
  if (kept == input) {
    before_ = input;
    return Acceptable;
  }
  // A text changed here is set anew, which clears the undo history; when
  // nothing of the addition is kept, refusing the edit makes the field take
  // it back and keep its history.
  if (kept == before_) return Invalid;
  input = kept;
  pos = static_cast<int>(cursor);
  before_ = kept;
  return Acceptable;
}

}  // namespace zopteran::ui
