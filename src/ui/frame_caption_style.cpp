#include "ui/frame_caption_style.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include "ui/fonts.h"

namespace zopteran::ui {

namespace {

constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
constexpr double kSmallestPoints = 7.0;
constexpr double kStepPoints = 0.5;

// Where the caption's glyphs fall, drawn in `font` at the top of the frame.
QRect CaptionInk(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  return metrics.tightBoundingRect(text).translated(FrameCaptionStyle::kCaptionLeft,
                                                    metrics.ascent());
}

// The frame's face, or a smaller size of it where the caption would run
// under one of the frame's controls: the layout was measured for the design
// face, and a stand-in that runs wider or taller must not lose the caption
// under the controls laid out just below the top edge.
QFont CaptionFont(const QWidget* frame, const QString& text) {
  QFont font = frame->font();
  auto covered = [frame](const QRect& ink) {
    for (const QObject* child : frame->children()) {
      const auto* control = qobject_cast<const QWidget*>(child);
      if (control && !control->isWindow() && control->isVisibleTo(frame) &&
          control->geometry().intersects(ink)) {
        return true;
      }
    }
    return false;
  };
  while (font.pointSizeF() - kStepPoints >= kSmallestPoints && covered(CaptionInk(font, text))) {
    font.setPointSizeF(font.pointSizeF() - kStepPoints);
    font = ResolvedForKanji(font);
  }
  return font;
}

QFontMetrics CaptionMetrics(const QStyleOptionGroupBox* box, const QWidget* widget) {
  return widget ? QFontMetrics(CaptionFont(widget, box->text)) : box->fontMetrics;
}

}  // namespace

QRect FrameCaptionStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                        SubControl part, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box) {
    return QProxyStyle::subControlRect(control, option, part, widget);
  }
  const QFontMetrics metrics = CaptionMetrics(box, widget);
  const int captionHeight = metrics.height();
  const QRect frame = box->rect.adjusted(0, captionHeight / 2, 0, 0);
  switch (part) {
    case SC_GroupBoxLabel: {
      // The break in the top line: the caption and its gap on either side.
      if (box->text.isEmpty()) return {};
      const int width = metrics.horizontalAdvance(box->text) + 2 * kCaptionGap;
      return QRect(box->rect.left() + kCaptionLeft - kCaptionGap, box->rect.top(), width,
                   captionHeight);
    }
    case SC_GroupBoxFrame:
      return frame;
    case SC_GroupBoxContents:
      return frame.adjusted(2, captionHeight - captionHeight / 2, -2, -2);
    default:
      return QProxyStyle::subControlRect(control, option, part, widget);
  }
}

void FrameCaptionStyle::drawComplexControl(ComplexControl control,
                                           const QStyleOptionComplex* option, QPainter* painter,
                                           const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  QStyleOptionFrame frame;
  frame.QStyleOption::operator=(*box);
  frame.rect = subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
  frame.features = box->features;
  frame.lineWidth = box->lineWidth;
  frame.midLineWidth = box->midLineWidth;
  drawPrimitive(PE_FrameGroupBox, &frame, painter, widget);

  const QRect caption = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
  if (caption.isEmpty()) return;
  painter->save();
  painter->fillRect(caption, box->palette.brush(QPalette::Window));
  if (widget) painter->setFont(CaptionFont(widget, box->text));
  drawItemText(painter, caption.adjusted(kCaptionGap, 0, -kCaptionGap, 0), kCaptionFlags,
               box->palette, box->state.testFlag(State_Enabled), box->text, QPalette::WindowText);
  painter->restore();
}

void FrameCaptionStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
  if (element != PE_FrameGroupBox) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // An etched line: dark, with a light line inside and to the right of it.
  const QRect r = option->rect.adjusted(0, 0, -1, -1);
  painter->save();
  painter->setPen(option->palette.color(QPalette::Dark));
  painter->drawRect(r.adjusted(0, 0, -1, -1));
  painter->setPen(option->palette.color(QPalette::Light));
  painter->drawRect(r.adjusted(1, 1, 0, 0));
  painter->restore();
}

}  // namespace zopteran::ui
