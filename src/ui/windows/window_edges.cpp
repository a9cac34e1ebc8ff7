#include "ui/windows/window_edges.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "platform/window_reports.h"
#include "settings/value_conversion.h"
#include "ui/look/twips.h"
#include "ui/windows/x11_window_asker.h"

namespace zopteran::ui {

void MoveToStoredEdges(QWidget& window, const settings::ValueStore& store, calc::ValueId left,
                       calc::ValueId top) {
  MoveFrameTo(window, {EdgePixels(store.twips(left)), EdgePixels(store.twips(top))});
}

void MoveFrameTo(QWidget& window, QPoint frame) {
  window.move(frame);
  // Made but not on the screen yet (also while it is about to show): move()
  // told Qt the client area's place, and the window manager would put the
  // frame above it. The frame's place goes to the native window as well, so
  // that it asks the window manager for that. Its size too, which Qt hands to
  // a hidden native window only when showing it, and then with the client
  // area's place again. (An X11 matter: elsewhere Qt places the frame.)
  QWindow* native = window.windowHandle();
  if (native && window.isWindow() && !native->isVisible() &&
      QGuiApplication::platformName() == QLatin1String("xcb")) {
    native->resize(window.size());
    native->setFramePosition(frame);
  }
}

void StoreEdges(const QWidget& window, settings::ValueStore& store, calc::ValueId left,
                calc::ValueId top) {
  if (!WindowPlacesKnown()) return;
  store.setTwips(left, PixelsToTwips(window.pos().x()));
  store.setTwips(top, PixelsToTwips(window.pos().y()));
}

bool WindowsPlaceable() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

namespace {

// Xwayland names its outputs XWAYLAND0, XWAYLAND1 and so on.
bool OnXwayland() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  return std::any_of(screens.begin(), screens.end(), [](const QScreen* screen) {
    return screen->name().startsWith(QLatin1String("XWAYLAND"));
  });
}

}  // namespace

bool WindowPlacesKnown() {
  if (!WindowsPlaceable()) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return !x11 || platform::WindowPlacesKnown(
                     OnXwayland(), WindowManagerReports(X11WindowAskerOf(x11->connection())));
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
