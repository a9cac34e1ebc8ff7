#include "app/session_bus_early.h"

#include <QDBusConnection>

namespace zopteran::app {

SessionBusEarly::SessionBusEarly() : connecting_([] { QDBusConnection::sessionBus(); }) {}

SessionBusEarly::~SessionBusEarly() {
  connecting_.join();
}

}  // namespace zopteran::app
