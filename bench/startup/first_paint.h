#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

// Ends the event loop once `window` has painted for the first time, so a
// run measures everything up to the moment the user sees the window. The
// caller then leaves with EndRun, without tearing the windows down.
class QuitAfterFirstPaint : public QObject {
 public:
  explicit QuitAfterFirstPaint(QObject* window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      // Let this paint finish and reach the screen before leaving. exit(),
      // not quit(): quit() would close the windows and so time the
      // program's shutdown (a settings save) as well.
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};

// Ends the process at once. Taking the windows and the application object
// apart is the program's shutdown, not its start; the paint has already been
// flushed to the X server by the time the event loop returns.
[[noreturn]] inline void EndRun(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}
