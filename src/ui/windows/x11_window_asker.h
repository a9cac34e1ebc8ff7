#pragma once

#include "platform/window_reports.h"

struct xcb_connection_t;

namespace zopteran::ui {

// The one asker of the program's X11 connection: what it learns of the
// window manager serves every window of the run.
platform::X11WindowAsker& X11WindowAskerOf(xcb_connection_t* connection);

// Makes the asker of the application's X11 connection, if it has one, so
// that the names it needs are on their way while the windows are built.
void StartAskingTheWindowManager();

// What the window manager reports, asked once for each pass of the event
// loop: until control returns to it, no event of the server is handled, so
// a manager that starts or ends meanwhile is seen at the next pass, and the
// several windows and edges placed in one pass cost one question.
platform::X11WindowReports WindowManagerReports(platform::X11WindowAsker& asker);

}  // namespace zopteran::ui
