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

xcb_get_property_cookie_t AskProperty(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property, xcb_atom_t type,
                                      std::uint32_t longs = 4096) {
  return xcb_get_property(connection, 0, window, property, type, 0, longs);
}

// A window that is gone gives none, and its error is not left for the
// toolkit to report.
Owned<xcb_get_property_reply_t> TakeProperty(xcb_connection_t* connection,
                                             xcb_get_property_cookie_t cookie) {
  xcb_generic_error_t* error = nullptr;
  auto reply = Own(xcb_get_property_reply(connection, cookie, &error));
  std::free(error);
  return reply;
}

// The 32-bit values of a property, or none when it is missing or of another type.
Owned<xcb_get_property_reply_t> Values32(Owned<xcb_get_property_reply_t> reply, xcb_atom_t type) {
  if (reply && (reply->type != type || reply->format != 32)) reply.reset();
  return reply;
}

std::uint32_t FirstValue(const xcb_get_property_reply_t* reply) {
  if (!reply || xcb_get_property_value_length(reply) < 4) return 0;
  return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
}

bool Lists(const xcb_get_property_reply_t* supported, xcb_atom_t feature) {
  if (!supported || feature == XCB_ATOM_NONE) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported));
  const auto count =
      static_cast<std::size_t>(xcb_get_property_value_length(supported)) / sizeof(xcb_atom_t);
  return std::find(atoms, atoms + count, feature) != atoms + count;
}

std::optional<FrameExtents> ExtentsOf(const xcb_get_property_reply_t* reply) {
  if (!reply || xcb_get_property_value_length(reply) < 16) return std::nullopt;
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
  return FrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]),
                      static_cast<int>(values[2]), static_cast<int>(values[3])};
}

// A hint as the window carries it, type and format included: none when it
// carries none.
void AppendHint(std::vector<std::uint8_t>& key, const xcb_get_property_reply_t* hint) {
  const bool carried = hint && hint->type != XCB_ATOM_NONE;
  const std::uint32_t head[] = {
      carried ? hint->type : 0u, carried ? hint->format : 0u,
      carried ? static_cast<std::uint32_t>(xcb_get_property_value_length(hint)) : 0u};
  const auto* headBytes = reinterpret_cast<const std::uint8_t*>(head);
  key.insert(key.end(), headBytes, headBytes + sizeof(head));
  if (!carried) return;
  const auto* value = static_cast<const std::uint8_t*>(xcb_get_property_value(hint));
  key.insert(key.end(), value, value + xcb_get_property_value_length(hint));
}

}  // namespace

X11WindowAsker::X11WindowAsker(xcb_connection_t* connection) {
  if (!connection || xcb_connection_has_error(connection) != 0) return;
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  if (screens.rem == 0) return;
  connection_ = connection;
  root_ = screens.data->root;
  constexpr std::string_view kNames[kNameCount] = {
      "_NET_SUPPORTING_WM_CHECK",   "_NET_SUPPORTED",      "_NET_FRAME_EXTENTS",
      "_NET_REQUEST_FRAME_EXTENTS", "_NET_WM_WINDOW_TYPE", "_MOTIF_WM_HINTS"};
  // Interned, not only looked up: a window manager that starts later finds
  // the same names, and this run keeps them. The answers are taken when a
  // name is first needed, so that an asker made early costs no wait.
  for (std::size_t i = 0; i < kNameCount; ++i) {
    nameCookies_[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(kNames[i].size()),
                                      kNames[i].data())
                          .sequence;
  }
  xcb_flush(connection);
  namesAsked_ = true;
}

void X11WindowAsker::takeNames() {
  if (!namesAsked_) return;
  namesAsked_ = false;
  for (std::size_t i = 0; i < kNameCount; ++i) {
    const auto reply =
        Own(xcb_intern_atom_reply(connection_, xcb_intern_atom_cookie_t{nameCookies_[i]}, nullptr));
    names_[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }
}

std::uint32_t X11WindowAsker::atom(Name name) {
  takeNames();
  return names_[name];
}

namespace {

// A window manager names its own window on the root and on that window
// itself; a name left by one that has ended names a window that is gone.
// The window last seen is asked beside the root, so that the same manager
// still running costs no second question.
struct ManagerQuestion {
  xcb_get_property_cookie_t onRoot;
  xcb_get_property_cookie_t onKnown;
  bool askedKnown;
};

ManagerQuestion AskManager(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t check,
                           xcb_window_t known) {
  ManagerQuestion question{
      AskProperty(connection, root, check, XCB_ATOM_WINDOW, 1), {}, known != 0};
  if (question.askedKnown) {
    question.onKnown = AskProperty(connection, known, check, XCB_ATOM_WINDOW, 1);
  }
  return question;
}

// The manager's window when one runs, else 0.
xcb_window_t RunningManager(xcb_connection_t* connection, const ManagerQuestion& question,
                            xcb_atom_t check, xcb_window_t known) {
  const std::uint32_t named =
      FirstValue(Values32(TakeProperty(connection, question.onRoot), XCB_ATOM_WINDOW).get());
  std::uint32_t knownNames = 0;
  if (question.askedKnown) {
    knownNames =
        FirstValue(Values32(TakeProperty(connection, question.onKnown), XCB_ATOM_WINDOW).get());
  }
  if (named == 0) return 0;
  if (question.askedKnown && named == known) return knownNames == named ? named : 0;
  const auto onItself =
      Values32(TakeProperty(connection, AskProperty(connection, named, check, XCB_ATOM_WINDOW, 1)),
               XCB_ATOM_WINDOW);
  return FirstValue(onItself.get()) == named ? named : 0;
}

}  // namespace

X11WindowReports X11WindowAsker::reports() {
  X11WindowReports reports;
  if (!connection_ || xcb_connection_has_error(connection_) != 0) return reports;
  takeNames();
  const ManagerQuestion manager = AskManager(connection_, root_, names_[kCheck], manager_);
  const auto supported = AskProperty(connection_, root_, names_[kSupported], XCB_ATOM_ATOM);
  const xcb_window_t running = RunningManager(connection_, manager, names_[kCheck], manager_);
  const auto listed = Values32(TakeProperty(connection_, supported), XCB_ATOM_ATOM);
  if (running != manager_) known_.clear();
  manager_ = running;
  reports.windowManager = running != 0;
  reports.frameExtents = reports.windowManager && Lists(listed.get(), names_[kFrameExtents]);
  return reports;
}

std::optional<FrameExtents> X11WindowAsker::frameExtents(std::uint32_t window) {
  if (!connection_ || xcb_connection_has_error(connection_) != 0 || window == 0) {
    return std::nullopt;
  }
  takeNames();
  const auto own = AskProperty(connection_, window, names_[kFrameExtents], XCB_ATOM_CARDINAL, 4);
  const ManagerQuestion manager = AskManager(connection_, root_, names_[kCheck], manager_);
  const auto supported = AskProperty(connection_, root_, names_[kSupported], XCB_ATOM_ATOM);
  const Name hintNames[] = {kWindowType, kMotifHints};
  xcb_get_property_cookie_t hintCookies[std::size(hintNames)];
  for (std::size_t i = 0; i < std::size(hintNames); ++i) {
    hintCookies[i] = AskProperty(connection_, window, names_[hintNames[i]], XCB_ATOM_ANY, 64);
  }
  const std::optional<FrameExtents> shown =
      ExtentsOf(Values32(TakeProperty(connection_, own), XCB_ATOM_CARDINAL).get());
  const xcb_window_t running = RunningManager(connection_, manager, names_[kCheck], manager_);
  const auto listed = Values32(TakeProperty(connection_, supported), XCB_ATOM_ATOM);
  Owned<xcb_get_property_reply_t> hints[std::size(hintNames)] = {
      Own<xcb_get_property_reply_t>(nullptr), Own<xcb_get_property_reply_t>(nullptr)};
  std::vector<std::uint8_t> key;
  for (std::size_t i = 0; i < std::size(hintNames); ++i) {
    hints[i] = TakeProperty(connection_, hintCookies[i]);
    AppendHint(key, hints[i].get());
  }
  if (running != manager_) known_.clear();
  manager_ = running;
  if (shown) return shown;
  if (running == 0 || !Lists(listed.get(), names_[kRequestFrameExtents])) return std::nullopt;
  for (const KnownFrame& known : known_) {
    if (known.manager == running && known.hints == key) return known.extents;
  }
  // Asked of a stand-in that looks as the window does to the window manager:
  // asked of the window itself, a window manager may answer with a
  // ConfigureNotify that the toolkit takes for a new place of the window.
  const xcb_window_t probe = xcb_generate_id(connection_);
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, probe, root_, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  for (std::size_t i = 0; i < std::size(hintNames); ++i) {
    const xcb_get_property_reply_t* value = hints[i].get();
    if (!value || value->type == XCB_ATOM_NONE || value->format == 0) continue;
    xcb_change_property(
        connection_, XCB_PROP_MODE_REPLACE, probe, names_[hintNames[i]], value->type, value->format,
        static_cast<std::uint32_t>(xcb_get_property_value_length(value) / (value->format / 8)),
        xcb_get_property_value(value));
  }
  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = probe;
  ask.type = names_[kRequestFrameExtents];
  xcb_send_event(connection_, 0, root_,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&ask));
  xcb_flush(connection_);
  // The window manager answers in its own time, by setting the property.
  std::optional<FrameExtents> told;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
  while (!told && std::chrono::steady_clock::now() < end) {
    told = ExtentsOf(
        Values32(TakeProperty(connection_, AskProperty(connection_, probe, names_[kFrameExtents],
                                                       XCB_ATOM_CARDINAL, 4)),
                 XCB_ATOM_CARDINAL)
            .get());
    if (!told) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  xcb_destroy_window(connection_, probe);
  xcb_flush(connection_);
  if (told) known_.push_back({running, std::move(key), *told});
  return told;
}

X11WindowAsker& SharedX11WindowAsker(xcb_connection_t* connection) {
  static std::unique_ptr<X11WindowAsker> asker;
  if (!asker || asker->connection() != connection) {
    asker = std::make_unique<X11WindowAsker>(connection);
  }
  return *asker;
}

X11WindowReports ReadX11WindowReports(xcb_connection_t* connection) {
  return X11WindowAsker(connection).reports();
}

bool WindowPlacesKnown(bool xwayland, const X11WindowReports& reports) {
  return !(xwayland && reports.windowManager && !reports.frameExtents);
}

std::optional<FrameExtents> ReadX11FrameExtents(xcb_connection_t* connection,
                                                std::uint32_t window) {
  return X11WindowAsker(connection).frameExtents(window);
}

}  // namespace zopteran::platform
