#include "ui/controls/frame_caption_style.h"

#include <QHash>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "ui/controls/fitting_face.h"

namespace zopteran::ui {

namespace {

constexpr int kCaptionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
constexpr double kSmallestPoints = 7.0;

// What a frame's caption face depends on: the frame's face, the caption and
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

// The frame's face, or a smaller size of it where the caption would run
// under one of the frame's controls: the layout was measured for the design
// face, and a stand-in that runs wider or taller must not lose the caption
// under the controls laid out just below the top edge.
// The answer depends on the face, the caption and where the controls stand;
// it is kept for each of these, since every resolution of a smaller face for
// kanji costs a fallback search and a frame asks at each layout and paint.
// The key is kept as values, not as text: formatting the controls' places
// into a string cost more than the rest of a cached answer.
QFont CaptionFont(const QWidget* frame, const QString& text) {
  CaptionPlace key{frame->font(), text, {}};
  QList<QRect>& controls = key.controls;
  for (const QObject* child : frame->children()) {
    const auto* control = qobject_cast<const QWidget*>(child);
    if (control && !control->isWindow() && control->isVisibleTo(frame)) {
      controls.append(control->geometry());
    }
  }
  static QHash<CaptionPlace, QFont> chosen;
  if (const auto found = chosen.constFind(key); found != chosen.cend()) return *found;

  auto covered = [&controls](const QRect& ink) {
    return std::any_of(controls.cbegin(), controls.cend(),
                       [&ink](const QRect& control) { return control.intersects(ink); });
  };
  const QFont font = frame->font();
  const double designPoints = font.pointSizeF();
  const QRect designInk = CaptionInk(font, text);
  // The glyphs grow with the size from the caption's top-left corner, so the
  // design face's ink, scaled, tells nearly which size clears the controls.
  // Each size tried in the real face costs a fallback search: the search
  // starts one step above that estimate instead of at the design size.
  auto scaledInk = [&designInk, designPoints](double points) {
    const double f = points / designPoints;
    const double left = FrameCaptionStyle::kCaptionLeft;
    return QRectF(left + (designInk.x() - left) * f, designInk.y() * f, designInk.width() * f,
                  designInk.height() * f)
        .toAlignedRect();
  };
  double points = designPoints;
  while (points - kFittingStepPoints >= kSmallestPoints && covered(scaledInk(points))) {
    points -= kFittingStepPoints;
  }
  const double start = points < designPoints ? std::min(points + kFittingStepPoints,
                                                        designPoints - kFittingStepPoints)
                                             : designPoints;
  const QFont fitted = LargestFittingFace(font, start, kSmallestPoints, [&](const QFont& face) {
                         return !covered(CaptionInk(face, text));
                       }).font;
  chosen.insert(key, fitted);
  return fitted;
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
