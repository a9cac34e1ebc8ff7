#include "ui/controls/fitting_face.h"

#include "ui/look/fonts.h"

namespace zopteran::ui {

FittingFace LargestFittingFace(const QFont& face, double start, double smallest,
                               const std::function<bool(const QFont&)>& fits) {
  if (start < smallest) return {face, false};
  QFont font = face;
  if (start != face.pointSizeF()) {
    font.setPointSizeF(start);
    font = ResolvedForKanji(font);
  }
  while (!fits(font)) {
    const double smaller = font.pointSizeF() - kFittingStepPoints;
    if (smaller < smallest) return {font, false};
    font.setPointSizeF(smaller);
    font = ResolvedForKanji(font);
  }
  return {font, true};
}

}  // namespace zopteran::ui
