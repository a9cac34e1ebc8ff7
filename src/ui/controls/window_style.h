#pragma once

#include "ui/controls/frame_caption_style.h"

namespace zopteran::ui {

// The main window's two departures from the platform style, both for the
// layout's sake: the option buttons' captions were laid out for a smaller
// indicator than today's styles draw (this one keeps "現  在" inside its 70
// pixels), and frames are drawn as the windows' frames were
// (FrameCaptionStyle).
class WindowStyle : public FrameCaptionStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
};

}  // namespace zopteran::ui
