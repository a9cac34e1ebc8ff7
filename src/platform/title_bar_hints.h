#pragma once

#include <cstdint>

struct xcb_connection_t;

namespace zopteran::platform {

// What a window's title bar carries besides its caption.
enum class TitleBar {
  // The system menu, the minimise box and the close box: no maximise box.
  MinimiseAndClose,
  // Nothing the user could press: no menu, no box.
  CaptionOnly,
};

// Asks an X11 window manager, through the Motif hints every common one reads,
// to draw only what `titleBar` names on `window` and to offer only the
// matching commands (a window manager then leaves the missing ones out of
// _NET_WM_ALLOWED_ACTIONS, too). Call before the window is first mapped,
// since some window managers read the hints only then, and after anything
// that writes them (Qt does, when it makes the window).
void AskForTitleBar(xcb_connection_t* connection, std::uint32_t window, TitleBar titleBar);

}  // namespace zopteran::platform
