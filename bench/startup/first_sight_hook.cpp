// Loaded into a Qt program with LD_PRELOAD, it ends the program the moment
// its first window is on the screen, so that a run of the real program
// measures its start-up and nothing after it: FIRST_SIGHT=map ends it when
// the X server reports the first window shown (exposed), FIRST_SIGHT=paint
// (the default) once the first paint of a widget has reached the server.
// The end is _exit: the windows' teardown and the settings' save are the
// shutdown, not the start.
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A round trip: every request before it, the paint's included, has been
// carried out by the server when the reply comes.
void WaitForTheServer() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11) return;
  xcb_connection_t* connection = x11->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

[[noreturn]] void EndNow() {
  WaitForTheServer();
  std::fflush(nullptr);
  _exit(0);
}

class EndAtFirstSight : public QObject {
 public:
  explicit EndAtFirstSight(bool atMap) : atMap_(atMap) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (atMap_) {
      if (event->type() == QEvent::Expose && watched->isWindowType() &&
          static_cast<QWindow*>(watched)->isExposed()) {
        EndNow();
      }
    } else if (event->type() == QEvent::Paint && watched->isWidgetType() && !ending_) {
      // This paint is flushed to the window once the event loop is back.
      ending_ = true;
      QTimer::singleShot(0, qApp, [] { EndNow(); });
    }
    return false;
  }

 private:
  bool atMap_;
  bool ending_ = false;
};

void Install() {
  const char* end = std::getenv("FIRST_SIGHT");
  const bool atMap = end && std::strcmp(end, "map") == 0;
  QCoreApplication::instance()->installEventFilter(new EndAtFirstSight(atMap));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
