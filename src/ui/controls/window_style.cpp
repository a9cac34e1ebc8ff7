#include "ui/controls/window_style.h"

namespace zopteran::ui {

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      return 12;
    case PM_RadioButtonLabelSpacing:
      return 3;
    default:
      return FrameCaptionStyle::pixelMetric(metric, option, widget);
  }
}

}  // namespace zopteran::ui
