#include "ui/controls/result_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "ui/controls/fitting_face.h"
#include "ui/look/fonts.h"

namespace zopteran::ui {

ResultFit FitResult(const QString& text, const QFont& face, double room) {
  if (QFontMetricsF(face).horizontalAdvance(text) <= room) return {face, text, true, true};
  const double smallerRoom = room - 1.0;
  const FittingFace smaller =
      LargestFittingFace(face, face.pointSizeF() - kFittingStepPoints, ResultLabel::kSmallestPoints,
                         [&](const QFont& font) {
                           return QFontMetricsF(font).horizontalAdvance(text) <= smallerRoom;
                         });
  if (smaller.fits) return {smaller.font, text, true, false};
  QFont font = face;
  font.setPointSizeF(ResultLabel::kSmallestPoints);
  font = ResolvedForKanji(font);
  return {font, QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, smallerRoom), false, false};
}

ResultLabel::ResultLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  refit();
}

void ResultLabel::setText(const QString& text) {
  QLabel::setText(text);
  refit();
}

QRect ResultLabel::textRoom() const {
  // As QLabel lays out a text: the contents less the margin, less the indent
  // on the side the text is aligned to.
  QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  int indent = this->indent();
  if (indent < 0 && frameWidth() > 0) {
    indent = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
  }
  if (indent > 0) {
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
    if (align & Qt::AlignTop) room.setTop(room.top() + indent);
    if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
  }
  return room;
}

const ResultFit& ResultLabel::fit() const {
  // Worked out again only when what it depends on changed: a text too wide
  // for its box tries up to a dozen sizes, and a label is painted often.
  const int room = textRoom().width();
  if (!fitted_ || fitted_->text != text() || fitted_->room != room || fitted_->face != font()) {
    fitted_ = Fitted{text(), room, font(), FitResult(text(), font(), room)};
  }
  return fitted_->fit;
}

void ResultLabel::refit() {
  fittedText_ = text();
  const QString whole = fit().whole ? QString() : text();
  setToolTip(whole);
  setAccessibleDescription(whole);
}

void ResultLabel::paintEvent(QPaintEvent* event) {
  if (text() != fittedText_) refit();
  const ResultFit& fitted = fit();
  if (fitted.fullSize) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  painter.setFont(fitted.font);
  QStyleOption option;
  option.initFrom(this);
  const int flags = static_cast<int>(QStyle::visualAlignment(layoutDirection(), alignment())) |
                    Qt::TextForceLeftToRight;
  style()->drawItemText(&painter, textRoom(), flags, option.palette, isEnabled(), fitted.text,
                        foregroundRole());
}

void ResultLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  refit();
}

void ResultLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) refit();
}

}  // namespace zopteran::ui
