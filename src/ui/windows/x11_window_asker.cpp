#include "ui/windows/x11_window_asker.h"

#include <memory>

#include "platform/window_reports.h"

namespace zopteran::ui {

platform::X11WindowAsker& X11WindowAskerOf(xcb_connection_t* connection) {
  static std::unique_ptr<platform::X11WindowAsker> asker;
  if (!asker || asker->connection() != connection) {
    asker = std::make_unique<platform::X11WindowAsker>(connection);
  }
  return *asker;
}

}  // namespace zopteran::ui
