#include "platform/window_reports.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <ostream>
#include <vector>

#include "row_name.h"
#include "test_display.h"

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

TEST(ReportsWithoutDisplay, AllFalse) {
  const X11WindowReports reports = ReadX11WindowReports(nullptr);
  EXPECT_FALSE(reports.windowManager || reports.frameExtents);
}

}  // namespace
}  // namespace zopteran::platform
