#include "platform/window_reports.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <vector>

#include "row_name.h"

namespace zopteran::platform {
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

struct Disconnect {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// What a window manager leaves on the root window, written on the root of
// the test's own X server (Xvfb, which is no Xwayland) by the test itself.
class ReportsOnTheDisplay : public ::testing::Test {
 protected:
  void SetUp() override {
    // Run under the test's own Xvfb (tests/e2e/with_xvfb.sh) only.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "no X display";
    connection_.reset(xcb_connect(nullptr, nullptr));
    ASSERT_EQ(xcb_connection_has_error(connection_.get()), 0);
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
  }

  void TearDown() override {
    if (!connection_) return;
    for (const char* name : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED"}) {
      xcb_delete_property(connection_.get(), root_, Atom(name));
    }
    Sync();
  }

  xcb_atom_t Atom(const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection_.get(),
                              xcb_intern_atom(connection_.get(), 0,
                                              static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  }

  void Sync() {
    std::free(xcb_get_input_focus_reply(connection_.get(), xcb_get_input_focus(connection_.get()),
                                        nullptr));
  }

  xcb_window_t MakeWindow() {
    const xcb_window_t window = xcb_generate_id(connection_.get());
    xcb_create_window(connection_.get(), XCB_COPY_FROM_PARENT, window, root_, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    return window;
  }

  void Name(xcb_window_t on, xcb_window_t named) {
    xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE, on,
                        Atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 32, 1, &named);
  }

  // A manager's check window naming itself, and what it supports.
  void RunManager(const std::vector<const char*>& supported) {
    const xcb_window_t check = MakeWindow();
    Name(check, check);
    Name(root_, check);
    std::vector<xcb_atom_t> atoms;
    for (const char* name : supported) atoms.push_back(Atom(name));
    xcb_change_property(connection_.get(), XCB_PROP_MODE_REPLACE, root_, Atom("_NET_SUPPORTED"),
                        XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(atoms.size()), atoms.data());
    Sync();
  }

  X11WindowReports Read() {
    // The reader's own connection, as the program's would be.
    std::unique_ptr<xcb_connection_t, Disconnect> own(xcb_connect(nullptr, nullptr));
    return ReadX11WindowReports(own.get());
  }

  std::unique_ptr<xcb_connection_t, Disconnect> connection_;
  xcb_window_t root_ = 0;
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
  RunManager({"_NET_SUPPORTED", "_NET_FRAME_EXTENTS"});
  xcb_window_t check = 0;
  {
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(
            connection_.get(),
            xcb_get_property(connection_.get(), 0, root_, Atom("_NET_SUPPORTING_WM_CHECK"),
                             XCB_ATOM_WINDOW, 0, 1),
            nullptr),
        &std::free);
    ASSERT_NE(reply, nullptr);
    check = *static_cast<xcb_window_t*>(xcb_get_property_value(reply.get()));
  }
  xcb_destroy_window(connection_.get(), check);
  Sync();
  EXPECT_FALSE(Read().windowManager) << "a window that is gone";

  const xcb_window_t other = MakeWindow();
  Name(root_, other);
  Sync();
  EXPECT_FALSE(Read().windowManager) << "a window that does not name itself";
  EXPECT_FALSE(Read().frameExtents);
}

TEST(ReportsWithoutDisplay, AllFalse) {
  const X11WindowReports reports = ReadX11WindowReports(nullptr);
  EXPECT_FALSE(reports.windowManager || reports.frameExtents);
}

}  // namespace
}  // namespace zopteran::platform
