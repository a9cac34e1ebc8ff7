#include "ui/window_edges.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "settings/value_conversion.h"
#include "ui/twips.h"

namespace zopteran::ui {

void MoveToStoredEdges(QWidget& window, const settings::ValueStore& store, calc::ValueId left,
                       calc::ValueId top) {
  window.move(EdgePixels(store.twips(left)), EdgePixels(store.twips(top)));
}

void StoreEdges(const QWidget& window, settings::ValueStore& store, calc::ValueId left,
                calc::ValueId top) {
  store.setTwips(left, PixelsToTwips(window.pos().x()));
  store.setTwips(top, PixelsToTwips(window.pos().y()));
}

int EdgePixels(float twips) {
  // Qt's own limit for window coordinates and sizes.
  constexpr double kLimit = QWIDGETSIZE_MAX;
  if (std::isnan(twips)) return 0;
  const double pixels = std::clamp(static_cast<double>(twips) / kTwipsPerPixel, -kLimit, kLimit);
  return static_cast<int>(std::lround(pixels));
}

int DesignEdgePixels(calc::ValueId edge) {
  return EdgePixels(settings::ToPosition(calc::RowOf(edge).designText).value_or(0.0f));
}

}  // namespace zopteran::ui
