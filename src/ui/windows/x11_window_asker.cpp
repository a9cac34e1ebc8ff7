#include "ui/windows/x11_window_asker.h"

#include <QGuiApplication>
#include <QTimer>
#include <optional>

namespace zopteran::ui {

platform::X11WindowAsker& X11WindowAskerOf(xcb_connection_t* connection) {
  return platform::SharedX11WindowAsker(connection);
}

void StartAskingTheWindowManager() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    X11WindowAskerOf(x11->connection());
  }
}

platform::X11WindowReports WindowManagerReports(platform::X11WindowAsker& asker) {
  static const platform::X11WindowAsker* keptFor = nullptr;
  static std::optional<platform::X11WindowReports> kept;
  if (!kept || keptFor != &asker) {
    kept = asker.reports();
    keptFor = &asker;
    QTimer::singleShot(0, qGuiApp, [] { kept.reset(); });
  }
  return *kept;
}

}  // namespace zopteran::ui
