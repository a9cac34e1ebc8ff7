#include "platform/startup_notice.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace zopteran::platform {
namespace {

// Each client message carries 20 bytes of the text; the first is of the
// BEGIN type, the rest of the plain type, the text ends with its zero byte.
constexpr std::size_t kBytesPerMessage = 20;

struct Disconnect {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

std::string StartupRemoveMessage(const std::string& startupId) {
  const bool quoted = startupId.find_first_of(" \"\\") != std::string::npos;
  std::string message = "remove: ID=";
  if (quoted) message += '"';
  for (const char c : startupId) {
    if (c == '"' || c == '\\') message += '\\';
    message += c;
  }
  if (quoted) message += '"';
  return message;
}

void EndStartupNotice(const std::string& startupId) {
  if (startupId.empty()) return;
  int screenNumber = 0;
  std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(nullptr, &screenNumber));
  if (xcb_connection_has_error(connection.get())) return;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  if (screens.rem == 0) return;
  const xcb_window_t root = screens.data->root;

  const xcb_atom_t begin = Atom(connection.get(), "_NET_STARTUP_INFO_BEGIN");
  const xcb_atom_t more = Atom(connection.get(), "_NET_STARTUP_INFO");
  if (begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE) return;
  // The messages name a window of the sender's, which lives as long as they
  // are sent.
  const xcb_window_t sender = xcb_generate_id(connection.get());
  xcb_create_window(connection.get(), XCB_COPY_FROM_PARENT, sender, root, -100, -100, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);

  const std::string text = StartupRemoveMessage(startupId);
  const std::size_t length = text.size() + 1;  // with its zero byte
  for (std::size_t offset = 0; offset < length; offset += kBytesPerMessage) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = sender;
    event.type = offset == 0 ? begin : more;
    std::memcpy(event.data.data8, text.c_str() + offset,
                std::min(kBytesPerMessage, length - offset));
    xcb_send_event(connection.get(), 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                   reinterpret_cast<const char*>(&event));
  }
  xcb_destroy_window(connection.get(), sender);
  // A round trip: everything sent has reached the server before the
  // connection closes.
  std::free(
      xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()), nullptr));
}

}  // namespace zopteran::platform
