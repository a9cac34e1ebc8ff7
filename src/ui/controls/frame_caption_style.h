#pragma once

#include <QProxyStyle>

namespace zopteran::ui {

// Frames as the windows were drawn on their old platform: a plain etched
// line around the frame's own colour, with the caption standing on the top
// line, a little right of the left corner, in the frame's face and colours;
// the line is broken behind the caption with a small gap on either side.
// The top line runs through the middle of the caption, so the caption takes
// no more room above the frame's controls than half its height. The style's
// own frame would put the caption above a line drawn lower down, into the
// controls laid out just under the top edge, and over the left line.
class FrameCaptionStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Logical pixels from the frame's left edge to the caption's text, and of
  // the break in the line on either side of it.
  static constexpr int kCaptionLeft = 8;
  static constexpr int kCaptionGap = 2;

  FrameCaptionStyle() = default;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace zopteran::ui
