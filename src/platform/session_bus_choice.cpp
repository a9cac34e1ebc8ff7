#include "platform/session_bus_choice.h"

#include <sys/stat.h>

#include <cstdlib>

namespace zopteran::platform {

std::string SessionBusAddressFor(const char* address, bool busSocketExists) {
  if ((address && *address) || busSocketExists) return {};
  return "disabled:";
}

void KeepSessionBusFromStarting() {
  bool busSocketExists = false;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    struct stat status {};
    const std::string bus = std::string(runtime) + "/bus";
    busSocketExists = stat(bus.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
  }
  const std::string address =
      SessionBusAddressFor(std::getenv("DBUS_SESSION_BUS_ADDRESS"), busSocketExists);
  if (!address.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
}

}  // namespace zopteran::platform
