#include "platform/window_reports.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <thread>

namespace zopteran::platform {

namespace {

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> Own(Reply* reply) {
  return Owned<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const auto reply = Own(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property, or none when it is missing or of another type.
// A window that is gone gives none, and its error is not left for the
// toolkit to report.
Owned<xcb_get_property_reply_t> Property(xcb_connection_t* connection, xcb_window_t window,
                                         xcb_atom_t property, xcb_atom_t type) {
  xcb_generic_error_t* error = nullptr;
  auto reply = Own(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), &error));
  std::free(error);
  if (reply && (reply->type != type || reply->format != 32)) reply.reset();
  return reply;
}

std::uint32_t FirstValue(const xcb_get_property_reply_t* reply) {
  if (!reply || xcb_get_property_value_length(reply) < 4) return 0;
  return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
}

// A window manager names its own window on the root and on that window
// itself; a name left by one that has ended names a window that is gone.
bool WindowManagerRuns(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t check) {
  if (check == XCB_ATOM_NONE) return false;
  const auto onRoot = Property(connection, root, check, XCB_ATOM_WINDOW);
  const std::uint32_t named = FirstValue(onRoot.get());
  if (named == 0) return false;
  const auto onItself = Property(connection, named, check, XCB_ATOM_WINDOW);
  return FirstValue(onItself.get()) == named;
}

bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature) {
  if (feature == XCB_ATOM_NONE) return false;
  const auto supported =
      Property(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  if (!supported) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
  const auto count =
      static_cast<std::size_t>(xcb_get_property_value_length(supported.get())) / sizeof(xcb_atom_t);
  return std::find(atoms, atoms + count, feature) != atoms + count;
}

}  // namespace

X11WindowReports ReadX11WindowReports(xcb_connection_t* connection) {
  X11WindowReports reports;
  if (!connection || xcb_connection_has_error(connection) != 0) return reports;
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  if (screens.rem == 0) return reports;
  const xcb_window_t root = screens.data->root;
  reports.windowManager =
      WindowManagerRuns(connection, root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"));
  reports.frameExtents =
      reports.windowManager && Supports(connection, root, Atom(connection, "_NET_FRAME_EXTENTS"));
  return reports;
}

bool WindowPlacesKnown(bool xwayland, const X11WindowReports& reports) {
  return !(xwayland && reports.windowManager && !reports.frameExtents);
}

namespace {

std::optional<FrameExtents> FrameExtentsProperty(xcb_connection_t* connection, xcb_window_t window,
                                                 xcb_atom_t property) {
  const auto reply = Property(connection, window, property, XCB_ATOM_CARDINAL);
  if (!reply || xcb_get_property_value_length(reply.get()) < 16) return std::nullopt;
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return FrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]),
                      static_cast<int>(values[2]), static_cast<int>(values[3])};
}

}  // namespace

std::optional<FrameExtents> ReadX11FrameExtents(xcb_connection_t* connection,
                                                std::uint32_t window) {
  if (!connection || xcb_connection_has_error(connection) != 0 || window == 0) {
    return std::nullopt;
  }
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  if (extents == XCB_ATOM_NONE) return std::nullopt;
  if (auto told = FrameExtentsProperty(connection, window, extents)) return told;
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  if (screens.rem == 0) return std::nullopt;
  const xcb_window_t root = screens.data->root;
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  if (!WindowManagerRuns(connection, root, Atom(connection, "_NET_SUPPORTING_WM_CHECK")) ||
      !Supports(connection, root, request)) {
    return std::nullopt;
  }
  // Asked of a stand-in that looks as the window does to the window manager:
  // asked of the window itself, a window manager may answer with a
  // ConfigureNotify that the toolkit takes for a new place of the window.
  const xcb_window_t probe = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  for (const std::string_view name : {"_NET_WM_WINDOW_TYPE", "_MOTIF_WM_HINTS"}) {
    const xcb_atom_t hint = Atom(connection, name);
    if (hint == XCB_ATOM_NONE) continue;
    xcb_generic_error_t* error = nullptr;
    const auto value = Own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, hint, XCB_ATOM_ANY, 0, 64), &error));
    std::free(error);
    if (!value || value->type == XCB_ATOM_NONE) continue;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, probe, hint, value->type, value->format,
                        static_cast<std::uint32_t>(xcb_get_property_value_length(value.get()) /
                                                   (value->format / 8)),
                        xcb_get_property_value(value.get()));
  }
  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = probe;
  ask.type = request;
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&ask));
  xcb_flush(connection);
  // The window manager answers in its own time, by setting the property.
  std::optional<FrameExtents> told;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
  while (!told && std::chrono::steady_clock::now() < end) {
    told = FrameExtentsProperty(connection, probe, extents);
    if (!told) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  xcb_destroy_window(connection, probe);
  xcb_flush(connection);
  return told;
}

}  // namespace zopteran::platform
