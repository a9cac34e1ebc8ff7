#include "platform/window_reports.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "row_name.h"
#include "test_display.h"

namespace zopteran::platform {

void PrintTo(const FrameExtents& extents, std::ostream* os) {
  *os << extents.left << "," << extents.right << "," << extents.top << "," << extents.bottom;
}

namespace {

struct KnownRow {
  const char* name;
  bool xwayland;
  X11WindowReports reports;
  bool known;
};
void PrintTo(const KnownRow& row, std::ostream* os) {
  *os << row.name;
}

class PlacesKnown : public ::testing::TestWithParam<KnownRow> {};

// Only a compositor's window manager that reports no frames leaves the
// places unknown; every X11 desktop keeps them, whatever its manager says.
TEST_P(PlacesKnown, ByWhatTheServerAndItsManagerReport) {
  EXPECT_EQ(WindowPlacesKnown(GetParam().xwayland, GetParam().reports), GetParam().known);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, PlacesKnown,
    ::testing::Values(KnownRow{"X11NoManager", false, {false, false}, true},
                      KnownRow{"X11ManagerWithoutFrames", false, {true, false}, true},
                      KnownRow{"X11ManagerWithFrames", false, {true, true}, true},
                      KnownRow{"XwaylandNoManager", true, {false, false}, true},
                      KnownRow{"XwaylandManagerWithoutFrames", true, {true, false}, false},
                      KnownRow{"XwaylandManagerWithFrames", true, {true, true}, true}),
    zopteran::testing::RowName());

// What a window manager leaves on the root window, written on the root of
// the test's own X server (Xvfb, which is no Xwayland) by the test itself.
class ReportsOnTheDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    // Run under the test's own Xvfb (tests/e2e/with_xvfb.sh) only.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display";
    ASSERT_TRUE(display_.connected());
  }

  void TearDown() override {
    if (!display_.connected()) return;
    for (const char* name : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED"}) {
      xcb_delete_property(display_.connection(), display_.root(), display_.Atom(name));
    }
    display_.Sync();
  }

  xcb_window_t MakeWindow() {
    const xcb_window_t window = xcb_generate_id(display_.connection());
    xcb_create_window(display_.connection(), XCB_COPY_FROM_PARENT, window, display_.root(), -1, -1,
                      1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    return window;
  }

  void Name(xcb_window_t on, xcb_window_t named) {
    xcb_change_property(display_.connection(), XCB_PROP_MODE_REPLACE, on,
                        display_.Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 32, 1, &named);
  }

  // A manager's check window naming itself, and what it supports. Returns
  // the check window.
  xcb_window_t RunManager(const std::vector<const char*>& supported) {
    const xcb_window_t check = MakeWindow();
    Name(check, check);
    Name(display_.root(), check);
    std::vector<xcb_atom_t> atoms;
    for (const char* name : supported) atoms.push_back(display_.Atom(name));
    xcb_change_property(display_.connection(), XCB_PROP_MODE_REPLACE, display_.root(),
                        display_.Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(atoms.size()), atoms.data());
    display_.Sync();
    return check;
  }

  // The reader's own connection, as the program's would be.
  X11WindowReports Read() {
    const zopteran::testing::TestDisplay own;
    return ReadX11WindowReports(own.connection());
  }

  zopteran::testing::TestDisplay display_;
};

TEST_F(ReportsOnTheDisplay, NoManager) {
  const X11WindowReports reports = Read();
  EXPECT_FALSE(reports.windowManager);
  EXPECT_FALSE(reports.frameExtents);
}

TEST_F(ReportsOnTheDisplay, ManagerWithoutFrames) {
  RunManager({"_NET_SUPPORTED", "_NET_WM_STATE", "_NET_ACTIVE_WINDOW"});
  const X11WindowReports reports = Read();
  EXPECT_TRUE(reports.windowManager);
  EXPECT_FALSE(reports.frameExtents);
}

TEST_F(ReportsOnTheDisplay, ManagerWithFrames) {
  RunManager({"_NET_SUPPORTED", "_NET_WM_STATE", "_NET_FRAME_EXTENTS"});
  const X11WindowReports reports = Read();
  EXPECT_TRUE(reports.windowManager);
  EXPECT_TRUE(reports.frameExtents);
}

// A manager that has ended leaves its name on the root: the window it names
// is gone, or no longer names itself.
TEST_F(ReportsOnTheDisplay, NameLeftByAnEndedManager) {
  const xcb_window_t check = RunManager({"_NET_SUPPORTED", "_NET_FRAME_EXTENTS"});
  xcb_destroy_window(display_.connection(), check);
  display_.Sync();
  EXPECT_FALSE(Read().windowManager) << "a window that is gone";

  Name(display_.root(), MakeWindow());
  display_.Sync();
  EXPECT_FALSE(Read().windowManager) << "a window that does not name itself";
  EXPECT_FALSE(Read().frameExtents);
}

// One asker kept for a run still sees the window manager change.
TEST_F(ReportsOnTheDisplay, AskerKeptSeesTheManagerChange) {
  const zopteran::testing::TestDisplay own;
  X11WindowAsker asker(own.connection());
  EXPECT_FALSE(asker.reports().windowManager) << "none yet";

  const xcb_window_t first = RunManager({"_NET_SUPPORTED", "_NET_WM_STATE"});
  X11WindowReports reports = asker.reports();
  EXPECT_TRUE(reports.windowManager) << "one started";
  EXPECT_FALSE(reports.frameExtents);

  xcb_destroy_window(display_.connection(), first);
  display_.Sync();
  EXPECT_FALSE(asker.reports().windowManager) << "it ended, its name left behind";

  RunManager({"_NET_SUPPORTED", "_NET_FRAME_EXTENTS"});
  reports = asker.reports();
  EXPECT_TRUE(reports.windowManager) << "another started";
  EXPECT_TRUE(reports.frameExtents);
}

// An asker made early only puts its questions on the way: made while
// another client holds the server, which answers nobody else meanwhile, it
// returns at once, and its names are right once the server is free. The
// holder lets go as soon as the asker is made, or after five seconds if its
// making waits for the server.
TEST_F(ReportsOnTheDisplay, AskerMadeWhileTheServerIsHeldWaitsForNoAnswer) {
  const zopteran::testing::TestDisplay own;
  const zopteran::testing::TestDisplay holder;
  xcb_grab_server(holder.connection());
  holder.Sync();
  std::atomic<bool> made = false;
  std::atomic<bool> gaveUp = false;
  std::thread letGo([&] {
    for (int tenth = 0; tenth < 50 && !made; ++tenth) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    gaveUp = !made;
    xcb_ungrab_server(holder.connection());
    xcb_flush(holder.connection());
  });
  auto asker = std::make_unique<X11WindowAsker>(own.connection());
  made = true;
  letGo.join();
  EXPECT_FALSE(gaveUp) << "the asker waited for the server's answers";
  EXPECT_EQ(asker->atom(X11WindowAsker::kMotifHints), display_.Atom("_MOTIF_WM_HINTS"));
  EXPECT_EQ(asker->atom(X11WindowAsker::kCheck), display_.Atom("_NET_SUPPORTING_WM_CHECK"));
  EXPECT_FALSE(asker->reports().windowManager);
}

// A window manager's part in the frame question, on a connection of its
// own: each _NET_REQUEST_FRAME_EXTENTS is answered on the window it names,
// with the frame set now, and counted.
class FrameAnswerer {
 public:
  FrameAnswerer() {
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display_.connection(), display_.root(), XCB_CW_EVENT_MASK, &mask);
    request_ = display_.Atom("_NET_REQUEST_FRAME_EXTENTS");
    extents_ = display_.Atom("_NET_FRAME_EXTENTS");
    display_.Sync();
    thread_ = std::thread([this] { Answer(); });
  }
  ~FrameAnswerer() {
    stop_ = true;
    thread_.join();
  }
  FrameAnswerer(const FrameAnswerer&) = delete;
  FrameAnswerer& operator=(const FrameAnswerer&) = delete;

  void setFrame(std::uint32_t left, std::uint32_t right, std::uint32_t top, std::uint32_t bottom) {
    frame_[0] = left;
    frame_[1] = right;
    frame_[2] = top;
    frame_[3] = bottom;
  }
  int asked() const { return asked_; }

 private:
  void Answer() {
    while (!stop_) {
      xcb_generic_event_t* event = xcb_poll_for_event(display_.connection());
      if (!event) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        continue;
      }
      if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
        if (message->type == request_) {
          const std::uint32_t values[4] = {frame_[0], frame_[1], frame_[2], frame_[3]};
          xcb_change_property(display_.connection(), XCB_PROP_MODE_REPLACE, message->window,
                              extents_, XCB_ATOM_CARDINAL, 32, 4, values);
          xcb_flush(display_.connection());
          ++asked_;
        }
      }
      std::free(event);
    }
  }

  zopteran::testing::TestDisplay display_;
  xcb_atom_t request_ = XCB_ATOM_NONE;
  xcb_atom_t extents_ = XCB_ATOM_NONE;
  std::atomic<std::uint32_t> frame_[4] = {};
  std::atomic<int> asked_ = 0;
  std::atomic<bool> stop_ = false;
  std::thread thread_;
};

class FramesOnTheDisplay : public ReportsOnTheDisplay {
 protected:
  // A window not shown yet, of the type named.
  xcb_window_t WindowOfType(const char* type) {
    const xcb_window_t window = MakeWindow();
    const xcb_atom_t value = display_.Atom(type);
    xcb_change_property(display_.connection(), XCB_PROP_MODE_REPLACE, window,
                        display_.Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &value);
    display_.Sync();
    return window;
  }
};

// The manager is asked about a stand-in once for windows that carry the
// same hints; other hints, or another manager, are asked anew.
TEST_F(FramesOnTheDisplay, AskedOnceForTheSameHints) {
  FrameAnswerer answerer;
  answerer.setFrame(1, 2, 3, 4);
  RunManager({"_NET_SUPPORTED", "_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS"});
  const zopteran::testing::TestDisplay own;
  X11WindowAsker asker(own.connection());

  EXPECT_EQ(asker.frameExtents(WindowOfType("_NET_WM_WINDOW_TYPE_NORMAL")),
            std::optional(FrameExtents{1, 2, 3, 4}));
  EXPECT_EQ(answerer.asked(), 1);

  answerer.setFrame(5, 6, 7, 8);
  EXPECT_EQ(asker.frameExtents(WindowOfType("_NET_WM_WINDOW_TYPE_NORMAL")),
            std::optional(FrameExtents{1, 2, 3, 4}))
      << "the same hints";
  EXPECT_EQ(answerer.asked(), 1);
  EXPECT_EQ(asker.frameExtents(WindowOfType("_NET_WM_WINDOW_TYPE_DIALOG")),
            std::optional(FrameExtents{5, 6, 7, 8}))
      << "other hints";
  EXPECT_EQ(answerer.asked(), 2);

  answerer.setFrame(9, 10, 11, 12);
  RunManager({"_NET_SUPPORTED", "_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS"});
  EXPECT_EQ(asker.frameExtents(WindowOfType("_NET_WM_WINDOW_TYPE_NORMAL")),
            std::optional(FrameExtents{9, 10, 11, 12}))
      << "another manager";
  EXPECT_EQ(answerer.asked(), 3);
}

// A frame the window carries is its own, asked of no stand-in; without a
// manager that answers there is none.
TEST_F(FramesOnTheDisplay, OwnFrameOrNone) {
  FrameAnswerer answerer;
  answerer.setFrame(1, 2, 3, 4);
  const xcb_window_t window = WindowOfType("_NET_WM_WINDOW_TYPE_NORMAL");
  EXPECT_EQ(ReadX11FrameExtents(display_.connection(), window), std::nullopt) << "no manager";
  RunManager({"_NET_SUPPORTED", "_NET_FRAME_EXTENTS"});
  EXPECT_EQ(ReadX11FrameExtents(display_.connection(), window), std::nullopt)
      << "a manager that is not asked";

  const std::uint32_t carried[4] = {4, 3, 2, 1};
  xcb_change_property(display_.connection(), XCB_PROP_MODE_REPLACE, window,
                      display_.Atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4, carried);
  display_.Sync();
  EXPECT_EQ(ReadX11FrameExtents(display_.connection(), window),
            std::optional(FrameExtents{4, 3, 2, 1}));
  EXPECT_EQ(answerer.asked(), 0);
}

TEST(ReportsWithoutDisplay, AllFalse) {
  const X11WindowReports reports = ReadX11WindowReports(nullptr);
  EXPECT_FALSE(reports.windowManager || reports.frameExtents);
  EXPECT_EQ(ReadX11FrameExtents(nullptr, 1), std::nullopt);
}

}  // namespace
}  // namespace zopteran::platform
