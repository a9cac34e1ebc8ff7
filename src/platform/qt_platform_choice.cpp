#include "platform/qt_platform_choice.h"

#include <cstdlib>

namespace zopteran::platform {

namespace {

bool Named(const char* value) {
  return value && *value;
}

}  // namespace

std::string QtPlatformsFor(const char* chosen, const char* display) {
  if (Named(chosen)) return {};
  // The second of each pair keeps a session whose first does not answer
  // (a display named but gone) from ending at start.
  return Named(display) ? "xcb;wayland" : "wayland;xcb";
}

void ChooseQtPlatform() {
  const std::string platforms =
      QtPlatformsFor(std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
  if (!platforms.empty()) setenv("QT_QPA_PLATFORM", platforms.c_str(), 1);
}

}  // namespace zopteran::platform
