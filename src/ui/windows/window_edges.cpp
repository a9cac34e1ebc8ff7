#include "ui/windows/window_edges.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "settings/value_conversion.h"
#include "ui/look/twips.h"

namespace zopteran::ui {

void MoveToStoredEdges(QWidget& window, const settings::ValueStore& store, calc::ValueId left,
                       calc::ValueId top) {
  MoveFrameTo(window, {EdgePixels(store.twips(left)), EdgePixels(store.twips(top))});
}

void MoveFrameTo(QWidget& window, QPoint frame) {
  window.move(frame);
  // Made but never shown: move() told Qt the client area's place, and the
  // window manager would put the frame above it. The frame's place goes to
  // the native window as well, so that it asks the window manager for that.
  // Its size too, which Qt hands to a hidden native window only when showing
  // it, and then with the client area's place again.
  QWindow* native = window.windowHandle();
  if (native && window.isWindow() && !window.isVisible()) {
    native->resize(window.size());
    native->setFramePosition(frame);
  }
}

void StoreEdges(const QWidget& window, settings::ValueStore& store, calc::ValueId left,
                calc::ValueId top) {
  if (!WindowsPlaceable()) return;
  store.setTwips(left, PixelsToTwips(window.pos().x()));
  store.setTwips(top, PixelsToTwips(window.pos().y()));
}

bool WindowsPlaceable() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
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
