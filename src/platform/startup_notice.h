#pragma once

#include <string>

namespace zopteran::platform {

// A desktop that starts a program from its menu shows a busy pointer until
// the program's first window says the launch is over (X11 startup
// notification: DESKTOP_STARTUP_ID in the environment, taken over by the
// window system at the first window). A start that hands over to a copy
// already running shows no window of its own, so it ends the launch itself:
// the "remove" message for `startupId` on the display of $DISPLAY. Nothing
// happens when the id is empty or no X display can be reached.
void EndStartupNotice(const std::string& startupId);

// The message that ends the launch `startupId`: "remove: ID=" and the id,
// quoted where it holds a blank, a quote or a backslash.
std::string StartupRemoveMessage(const std::string& startupId);

}  // namespace zopteran::platform
