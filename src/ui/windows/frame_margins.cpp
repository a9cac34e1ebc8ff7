#include "ui/windows/frame_margins.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <cmath>

#include "platform/window_reports.h"
#include "ui/windows/window_edges.h"
#include "ui/windows/x11_window_asker.h"

namespace zopteran::ui {
namespace {

// Room for a window manager's frame that does not tell its own: a title
// bar above, a border elsewhere.
constexpr QMargins kFrameAllowance(8, 32, 8, 8);

int InWindowPixels(int serverPixels, qreal ratio) {
  return static_cast<int>(std::ceil(serverPixels / ratio));
}

// Where the frame of a window not shown yet is not told: that of a window
// that shows, which the window system frames alike.
QMargins FrameOfAnotherWindow(const QWidget& window) {
  for (QWidget* other : QApplication::topLevelWidgets()) {
    const QWindow* shown = other->windowHandle();
    if (other == &window || !shown || !shown->isVisible()) continue;
    if (other->windowType() != Qt::Window && other->windowType() != Qt::Dialog) continue;
    const QRect outer = other->frameGeometry();
    const QRect inner = other->geometry();
    const QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(),
                           outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (!margins.isNull()) return margins;
  }
  return {};
}

}  // namespace

QMargins FrameMarginsOf(QWidget& window) {
  const QWindow* shown = window.windowHandle();
  if (shown && shown->isVisible()) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    const QMargins margins(inner.left() - outer.left(), inner.top() - outer.top(),
                           outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (!margins.isNull()) return margins;
  }
  if (!WindowsPlaceable()) return {};
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb")) {
    window.winId();
    return FrameOfAnotherWindow(window);
  }
  // No window manager, no frame: the native window is made only to show
  // the manager a stand-in like it, as it shows no sooner than it must.
  platform::X11WindowAsker& asker = X11WindowAskerOf(x11->connection());
  if (!WindowManagerReports(asker).windowManager) return {};
  const auto native = static_cast<std::uint32_t>(window.winId());
  const std::optional<platform::FrameExtents> extents = asker.frameExtents(native);
  if (extents) {
    const qreal ratio = window.windowHandle() ? window.windowHandle()->devicePixelRatio() : 1.0;
    return {InWindowPixels(extents->left, ratio), InWindowPixels(extents->top, ratio),
            InWindowPixels(extents->right, ratio), InWindowPixels(extents->bottom, ratio)};
  }
  const QMargins another = FrameOfAnotherWindow(window);
  return another.isNull() ? kFrameAllowance : another;
}

void PlaceFrame(QWidget& window, const QRect& frame, const QMargins& margins) {
  window.resize(frame.marginsRemoved(margins).size());
  QWindow* native = window.windowHandle();
  const bool framedBefore = window.frameGeometry() != window.geometry();
  if (native && !native->isVisible() && framedBefore &&
      QGuiApplication::platformName() == QLatin1String("xcb")) {
    // Hidden after it showed: asked for its frame's place, Qt mixes in the
    // frame it knew from then, and a window manager may put the title bar
    // where the client area should be. The client area's place, inside the
    // frame it will have, is asked plainly.
    window.move(frame.topLeft());
    native->setPosition(frame.topLeft() + QPoint(margins.left(), margins.top()));
    return;
  }
  MoveFrameTo(window, frame.topLeft());
}

}  // namespace zopteran::ui
