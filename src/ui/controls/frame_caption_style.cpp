#include "ui/controls/frame_caption_style.h"

#include <QHash>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QStyleOption>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <utility>

#include "ui/controls/fitting_face.h"

namespace zopteran::ui {

namespace {

constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
constexpr double kSmallestPoints = 7.0;

// What a frame's caption size depends on: the frame's face, the caption and
// where the frame's controls stand.
struct CaptionPlace {
  QFont face;
  QString text;
  QList<QRect> controls;
  bool operator==(const CaptionPlace&) const = default;
};

size_t qHash(const CaptionPlace& place, size_t seed = 0) {
  seed = qHashMulti(seed, place.face, place.text);
  for (const QRect& r : place.controls) {
    seed = qHashMulti(seed, r.x(), r.y(), r.width(), r.height());
  }
  return seed;
}

// Where the caption's glyphs fall, drawn in `font` at the top of the frame.
// The frames ask for it at every layout and paint, and a tight bounding box
// reads every glyph's outline, so each face and caption is measured once.
QRect CaptionInk(const QFont& font, const QString& text) {
  static QHash<std::pair<QFont, QString>, QRect> measured;
  const std::pair key(font, text);
  if (const auto found = measured.constFind(key); found != measured.cend()) return *found;
  const QFontMetrics metrics(font);
  const QRect ink =
      metrics.tightBoundingRect(text).translated(FrameCaptionStyle::kCaptionLeft, metrics.ascent());
  measured.insert(key, ink);
  return ink;
}

// `ink`, drawn `factor` times as large about the caption's top-left corner.
QRect ScaledInk(const QRect& ink, double factor) {
  const double left = FrameCaptionStyle::kCaptionLeft;
  return QRectF(left + (ink.x() - left) * factor, ink.y() * factor, ink.width() * factor,
                ink.height() * factor)
      .toAlignedRect();
}

// How much smaller than the frame's face the caption is drawn: 1, or the
// smaller size, in half points, at which its glyphs clear the frame's
// controls. The layout was measured for the design face, and a stand-in that
// runs wider or taller must not lose the caption under the controls laid out
// just below the top edge.
// The caption keeps the frame's face and is drawn scaled: a pure scale
// scales the outlines exactly, so the design face's ink, scaled, is the
// smaller caption's ink, and no other size of the face is resolved, each of
// which would cost a font match and, for kanji, a fallback search.
// The answer depends on the face, the caption and where the controls stand;
// it is kept for each of these, since a frame asks at each layout and paint.
// The key is kept as values, not as text: formatting the controls' places
// into a string cost more than the rest of a cached answer.
double CaptionScale(const QWidget* frame, const QString& text) {
  CaptionPlace key{frame->font(), text, {}};
  QList<QRect>& controls = key.controls;
  for (const QObject* child : frame->children()) {
    const auto* control = qobject_cast<const QWidget*>(child);
    if (control && !control->isWindow() && control->isVisibleTo(frame)) {
      controls.append(control->geometry());
    }
  }
  static QHash<CaptionPlace, double> chosen;
  if (const auto found = chosen.constFind(key); found != chosen.cend()) return *found;

  const double designPoints = key.face.pointSizeF();
  const QRect designInk = CaptionInk(key.face, text);
  auto covered = [&](double points) {
    const QRect ink = ScaledInk(designInk, points / designPoints);
    return std::any_of(controls.cbegin(), controls.cend(),
                       [&ink](const QRect& control) { return control.intersects(ink); });
  };
  double points = designPoints;
  while (points - kFittingStepPoints >= kSmallestPoints && covered(points)) {
    points -= kFittingStepPoints;
  }
  const double factor = points / designPoints;
  chosen.insert(key, factor);
  return factor;
}

// The caption's size on the frame: the design face's, times `factor`.
struct CaptionBox {
  int height = 0;
  int advance = 0;
};

CaptionBox CaptionBoxOf(const QFontMetrics& metrics, const QString& text, double factor) {
  return {qRound(metrics.height() * factor), qCeil(metrics.horizontalAdvance(text) * factor)};
}

// The pixels a one-pixel pen strokes around `rect` on an unscaled painter
// without antialiasing (the rectangle and one pixel more to the right and
// below), as four filled strips. A frame is painted clipped to what its
// opaque controls leave free, and a stroked line follows that clip pixel by
// pixel, at several times the cost of a filled strip.
void Outline(QPainter* painter, const QRect& rect, const QColor& colour) {
  const QRect line = rect.adjusted(0, 0, 1, 1);
  painter->fillRect(QRect(line.left(), line.top(), line.width(), 1), colour);
  if (line.height() < 2) return;
  painter->fillRect(QRect(line.left(), line.bottom(), line.width(), 1), colour);
  if (line.height() < 3) return;
  painter->fillRect(QRect(line.left(), line.top() + 1, 1, line.height() - 2), colour);
  if (line.width() < 2) return;
  painter->fillRect(QRect(line.right(), line.top() + 1, 1, line.height() - 2), colour);
}

double CaptionScaleOf(const QStyleOptionGroupBox* box, const QWidget* widget) {
  return widget ? CaptionScale(widget, box->text) : 1.0;
}

}  // namespace

QRect FrameCaptionStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                        SubControl part, const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (control != CC_GroupBox || !box) {
    return QProxyStyle::subControlRect(control, option, part, widget);
  }
  const CaptionBox caption = CaptionBoxOf(box->fontMetrics, box->text, CaptionScaleOf(box, widget));
  const int captionHeight = caption.height;
  const QRect frame = box->rect.adjusted(0, captionHeight / 2, 0, 0);
  switch (part) {
    case SC_GroupBoxLabel: {
      // The break in the top line: the caption and its gap on either side.
      if (box->text.isEmpty()) return {};
      const int width = caption.advance + 2 * kCaptionGap;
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
  // The caption as the design face lays it out, scaled about its top-left
  // corner: the same glyphs, drawn smaller, where it would not fit.
  const double factor = CaptionScaleOf(box, widget);
  if (widget) painter->setFont(widget->font());
  painter->translate(caption.left() + kCaptionGap, caption.top());
  if (factor != 1.0) painter->scale(factor, factor);
  const QFontMetrics& metrics = box->fontMetrics;
  drawItemText(painter, QRect(0, 0, metrics.horizontalAdvance(box->text), metrics.height()),
               kCaptionFlags, box->palette, box->state.testFlag(State_Enabled), box->text,
               QPalette::WindowText);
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
  if (painter->deviceTransform().type() <= QTransform::TxTranslate &&
      !painter->testRenderHint(QPainter::Antialiasing)) {
    Outline(painter, r.adjusted(0, 0, -1, -1), option->palette.color(QPalette::Dark));
    Outline(painter, r.adjusted(1, 1, 0, 0), option->palette.color(QPalette::Light));
    return;
  }
  painter->save();
  painter->setPen(option->palette.color(QPalette::Dark));
  painter->drawRect(r.adjusted(0, 0, -1, -1));
  painter->setPen(option->palette.color(QPalette::Light));
  painter->drawRect(r.adjusted(1, 1, 0, 0));
  painter->restore();
}

}  // namespace zopteran::ui
