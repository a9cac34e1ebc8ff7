#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace zopteran::testing {

// The test's own X server (tests/e2e/with_xvfb.sh) as a test speaks to it:
// its connection, the first screen's root window, atoms by name and a round
// trip after which every request sent before has been served.
class TestDisplay {
 public:
  TestDisplay() : connection_(xcb_connect(nullptr, nullptr)) {
    if (connected()) root_ = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
  }

  bool connected() const { return connection_ && xcb_connection_has_error(connection()) == 0; }
  xcb_connection_t* connection() const { return connection_.get(); }
  xcb_window_t root() const { return root_; }

  xcb_atom_t Atom(const char* name) const {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection(),
            xcb_intern_atom(connection(), 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  void Sync() const {
    std::free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
  }

 private:
  struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
  };
  std::unique_ptr<xcb_connection_t, Disconnect> connection_;
  xcb_window_t root_ = XCB_WINDOW_NONE;
};

}  // namespace zopteran::testing
