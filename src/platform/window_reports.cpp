#include "platform/window_reports.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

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

}  // namespace zopteran::platform
