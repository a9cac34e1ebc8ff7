#pragma once

#include <string>

namespace zopteran::platform {

// The Qt platform plugins to try, in order, where the user has named none
// (`chosen`, the value of QT_QPA_PLATFORM, is null or empty): X11 first
// whenever an X display is named (`display`, the value of DISPLAY, which in
// a Wayland session is Xwayland's), since only there can a window be put at
// its stored place and read back where it stands; Wayland first otherwise.
// Empty where the user's choice stands.
std::string QtPlatformsFor(const char* chosen, const char* display);

// QtPlatformsFor the environment, put into QT_QPA_PLATFORM for Qt to read.
// Call before the QApplication is made.
void ChooseQtPlatform();

}  // namespace zopteran::platform
