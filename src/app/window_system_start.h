#pragma once

#include <QString>
#include <memory>

namespace zopteran::platform {
class StandardErrorHold;
}

namespace zopteran::app {

// The one line, in Japanese and English, that says no window can be shown
// because no display can be opened, naming DISPLAY and WAYLAND_DISPLAY as
// the environment holds them (`display`, `waylandDisplay`: null or empty
// where unset).
QString NoDisplayLine(const char* display, const char* waylandDisplay);

// The one line said instead when Qt was asked for a platform plugin it does
// not have (-platform or QT_QPA_PLATFORM): the display is not the cause.
QString MissingPluginLine(const QString& plugin);

// Watches the window system's start, the making of the QApplication: what
// Qt and the libraries below it write to standard error meanwhile is held
// back. When Qt ends the program because no display could be opened (no
// platform plugin started), the program says so in NoDisplayLine instead
// (or in MissingPluginLine when the plugin asked for does not exist),
// on standard error, and ends with status 1. started() (or the end of the
// watch) writes out what was held, as it would have come.
class WindowSystemStart {
 public:
  WindowSystemStart();
  ~WindowSystemStart();
  WindowSystemStart(const WindowSystemStart&) = delete;
  WindowSystemStart& operator=(const WindowSystemStart&) = delete;

  void started();

 private:
  std::unique_ptr<platform::StandardErrorHold> hold_;
};

}  // namespace zopteran::app
