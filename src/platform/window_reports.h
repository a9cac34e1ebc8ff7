#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct xcb_connection_t;

namespace zopteran::platform {

// What an X11 window manager tells about where windows stand.
struct X11WindowReports {
  // A window manager of the common conventions runs (_NET_SUPPORTING_WM_CHECK).
  bool windowManager = false;
  // It tells each window how large its frame is (_NET_FRAME_EXTENTS).
  bool frameExtents = false;
};

// Read anew at each call, of the server's first screen: a window manager may
// be replaced while the program runs. All false without a connection.
X11WindowReports ReadX11WindowReports(xcb_connection_t* connection);

// Whether a window's place, as the server reports it, is where the user
// sees its frame. Not under a compositor's window manager that reports no
// frames (weston's): it frames windows in a margin of shadow, puts them
// where it likes and answers a move with the window's place inside its frame.
// `xwayland`: the server is Xwayland, whose compositor draws the frames and
// decides where windows go.
bool WindowPlacesKnown(bool xwayland, const X11WindowReports& reports);

// The frame a window manager puts round a window, in the server's pixels.
struct FrameExtents {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  friend bool operator==(const FrameExtents&, const FrameExtents&) = default;
};

// The frame round `window` as the window manager tells it (_NET_FRAME_EXTENTS).
// A window not shown yet has none: then the window manager is asked
// (_NET_REQUEST_FRAME_EXTENTS) about a stand-in with the window's type and
// decoration hints, and its answer waited for, a quarter of a second at
// most. Nothing where no window manager tells.
std::optional<FrameExtents> ReadX11FrameExtents(xcb_connection_t* connection, std::uint32_t window);

// The two reads above for one connection kept for a whole run: the names
// they use interned once, all together, the properties of each read asked
// together, and the frame learned of a stand-in kept for windows that carry
// the same hints under the same window manager. A window manager replaced
// meanwhile is still seen: it names another window of its own.
class X11WindowAsker {
 public:
  // The names are asked of the server at once and their answers taken when
  // first needed.
  explicit X11WindowAsker(xcb_connection_t* connection);
  X11WindowAsker(const X11WindowAsker&) = delete;
  X11WindowAsker& operator=(const X11WindowAsker&) = delete;

  xcb_connection_t* connection() const { return connection_; }
  X11WindowReports reports();
  std::optional<FrameExtents> frameExtents(std::uint32_t window);

  // The interned names, in the order the reads use them.
  enum Name : std::uint8_t {
    kCheck,
    kSupported,
    kFrameExtents,
    kRequestFrameExtents,
    kWindowType,
    kMotifHints,
    kNameCount
  };

  // The name as the server knows it, XCB_ATOM_NONE without a connection.
  std::uint32_t atom(Name name);

  // What a stand-in carried and the frame the window manager gave it.
  struct KnownFrame {
    std::uint32_t manager = 0;
    std::vector<std::uint8_t> hints;
    FrameExtents extents;
  };

 private:
  void takeNames();

  xcb_connection_t* connection_ = nullptr;
  std::uint32_t root_ = 0;
  std::uint32_t names_[kNameCount] = {};
  // The sequence numbers of the names' questions while their answers wait.
  unsigned int nameCookies_[kNameCount] = {};
  bool namesAsked_ = false;
  // The check window of the window manager last seen running.
  std::uint32_t manager_ = 0;
  std::vector<KnownFrame> known_;
};

// The one asker of a connection for the whole run, made at the first call:
// what it learns of the window manager serves every window.
X11WindowAsker& SharedX11WindowAsker(xcb_connection_t* connection);

}  // namespace zopteran::platform
