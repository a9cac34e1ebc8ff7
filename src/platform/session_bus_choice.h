#pragma once

#include <string>

namespace zopteran::platform {

// The session bus address to put into DBUS_SESSION_BUS_ADDRESS, or empty to
// leave it as it is. Where the environment names no bus (`address` null or
// empty) and the user's runtime folder holds none (`busSocketExists`, the
// socket $XDG_RUNTIME_DIR/bus), libdbus would start a bus of its own for
// the X display (dbus-launch --autolaunch) the moment Qt's accessibility
// bridge asks for one, and that bus goes on running after the program has
// ended. "disabled:" leads nowhere, so no bus is started; there is no
// screen reader to reach without a bus anyway.
std::string SessionBusAddressFor(const char* address, bool busSocketExists);

// SessionBusAddressFor the environment, put into DBUS_SESSION_BUS_ADDRESS.
// Call before the QApplication is made.
void KeepSessionBusFromStarting();

}  // namespace zopteran::platform
