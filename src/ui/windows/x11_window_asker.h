#pragma once

struct xcb_connection_t;

namespace zopteran::platform {
class X11WindowAsker;
}

namespace zopteran::ui {

// The one asker of the program's X11 connection: what it learns of the
// window manager serves every window of the run.
platform::X11WindowAsker& X11WindowAskerOf(xcb_connection_t* connection);

}  // namespace zopteran::ui
