#include "ui/windows/window_placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "qt_print.h"
#include "row_name.h"
#include "ui/windows/whole_on_screen.h"
#include "ui_fixture.h"

namespace zopteran::ui::testing {
namespace {

// The main window's outer frame at twice the scale, title bar included.
constexpr QSize kMain(310, 229);

struct PlacementCase {
  const char* name;
  QList<QRect> screens;  // available areas
  QPoint stored;
  QSize size;
  QPoint expected;
};

using zopteran::testing::PrintTo;

const QRect kFullHd(0, 0, 1920, 1080);
const QRect kRightOfIt(1920, 0, 1280, 1024);
// 1280 × 1024 at twice the scale.
const QRect kSmallAtScale2(0, 0, 640, 512);

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, KeepsAWholeFrameAndMovesAnyOtherWholeOntoAScreen) {
  const PlacementCase& row = GetParam();
  EXPECT_EQ(WholePosition(row.screens, QRect(row.stored, row.size)), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PlacementTest,
    ::testing::Values(
        // Kept exactly as stored: the whole frame lies on the screens.
        PlacementCase{"DesignPosition", {kFullHd}, {114, 309}, kMain, {114, 309}},
        PlacementCase{"OnTheSecondScreen", {kFullHd, kRightOfIt}, {2500, 100}, kMain, {2500, 100}},
        PlacementCase{"AcrossTwoScreens", {kFullHd, kRightOfIt}, {1800, 100}, kMain, {1800, 100}},
        PlacementCase{"AtTheBottomRightCorner", {kFullHd}, {1610, 851}, kMain, {1610, 851}},
        PlacementCase{"ScreenLeftOfThePrimary",
                      {kFullHd, QRect(-1280, 0, 1280, 1024)},
                      {-1000, 100},
                      kMain,
                      {-1000, 100}},
        PlacementCase{"DesignPositionAtScale2OnFullHd",
                      {QRect(0, 0, 960, 540)},
                      {114, 309},
                      kMain,
                      {114, 309}},
        PlacementCase{"NoScreensKnown", {}, {30000, 30000}, kMain, {30000, 30000}},
        // Cut: moved, as little as brings the whole frame onto the screen.
        PlacementCase{
            "DesignPositionAtScale2On1280x1024", {kSmallAtScale2}, {114, 309}, kMain, {114, 283}},
        PlacementCase{"OnePixelBelowTheBottom", {kFullHd}, {1610, 852}, kMain, {1610, 851}},
        PlacementCase{"OnePixelPastTheRight", {kFullHd}, {1611, 851}, kMain, {1610, 851}},
        PlacementCase{"TitleBarAboveTheTop", {kFullHd}, {100, -12}, kMain, {100, 0}},
        PlacementCase{"LeftEdgeOffTheScreen", {kFullHd}, {-1, 100}, kMain, {0, 100}},
        PlacementCase{
            "TitleUnderATopPanel", {QRect(0, 28, 1920, 1052)}, {100, 4}, kMain, {100, 28}},
        PlacementCase{"OverATaskBar", {QRect(0, 0, 1920, 1040)}, {100, 900}, kMain, {100, 811}},
        PlacementCase{"TopOf30000Twips", {kFullHd}, {114, 2000}, kMain, {114, 851}},
        PlacementCase{"MonitorRemoved", {kFullHd}, {2500, 100}, kMain, {1610, 100}},
        PlacementCase{"LeftMonitorRemoved", {kFullHd}, {-1000, 100}, kMain, {0, 100}},
        PlacementCase{"HangingOffTheSecondScreensBottom",
                      {kFullHd, kRightOfIt},
                      {2500, 900},
                      kMain,
                      {2500, 795}},
        PlacementCase{"OntoTheScreenHoldingMostOfIt",
                      {kFullHd, QRect(1920, 200, 1280, 1024)},
                      {1700, 100},
                      kMain,
                      {1610, 100}},
        PlacementCase{"NearestOfTwo", {kFullHd, kRightOfIt}, {2500, 1500}, kMain, {2500, 795}},
        PlacementCase{
            "LargerThanTheScreen", {QRect(0, 0, 640, 480)}, {700, 500}, {800, 600}, {0, 0}},
        PlacementCase{
            "AsFarAsQtGoes", {kFullHd}, {QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX}, kMain, {1610, 0}}),
    zopteran::testing::RowName());

// On real windows: the frame as the toolkit knows it, before and after the
// first showing; a window that fits is not moved at all.
class KeepWholeTest : public UiTest {};

TEST_F(KeepWholeTest, MovesOnlyAWindowThatWouldBeCut) {
  QWidget window;
  window.resize(300, 200);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QList<QRect> screens = AvailableScreenAreas();
  ASSERT_FALSE(screens.isEmpty());
  EXPECT_EQ(screens.front(), screen);
  window.move(screen.topLeft() + QPoint(10, 20));
  EXPECT_FALSE(KeepWhole(window, screens));
  EXPECT_EQ(window.pos(), screen.topLeft() + QPoint(10, 20));
  window.move(screen.right() - 250, screen.top() + 20);
  EXPECT_TRUE(KeepWhole(window, screens));
  EXPECT_EQ(window.pos(), QPoint(screen.right() + 1 - 300, screen.top() + 20));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.move(screen.left() + 5, screen.bottom() - 100);
  EXPECT_TRUE(KeepWhole(window, screens));
  EXPECT_TRUE(screen.contains(window.frameGeometry())) << window.pos().y();
  EXPECT_EQ(window.frameGeometry().bottom(), screen.bottom());
}

// A window nothing has sized yet is judged at the size it will show at,
// not at the toolkit's default size for a new window.
TEST_F(KeepWholeTest, JudgesAWindowNotShownYetAtItsSizeHint) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* inside = new QWidget(&window);
  inside->setFixedSize(120, 80);
  layout->addWidget(inside);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint nearTheCorner = screen.bottomRight() - QPoint(200, 150);
  window.move(nearTheCorner);
  EXPECT_FALSE(KeepWhole(window, AvailableScreenAreas()));
  EXPECT_EQ(window.pos(), nearTheCorner);
}

// Every window of the application as it comes up: moved whole onto the
// screen before it shows, a window that fits left where it was put.
struct ShowCase {
  const char* name;
  Qt::WindowType type;
  QPoint fromBottomRight;  // where its top-left corner is put, from the area's
  bool moved;
};

class WholeOnScreenTest : public UiTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(WholeOnScreenTest, BringsAWindowWholeOntoTheScreenAsItShows) {
  WholeOnScreen watch;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Shown, as the main window is: the offscreen platform tells a window's
  // frame only once it shows, and the frame of one that shows stands in.
  QWidget owner;
  owner.setGeometry(screen.left() + 10, screen.top() + 10, 100, 100);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  QWidget window(GetParam().type == Qt::Window ? nullptr : &owner, GetParam().type);
  window.resize(200, 150);
  const QPoint put = screen.bottomRight() - GetParam().fromBottomRight;
  window.move(put);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(screen.contains(window.frameGeometry()))
      << ::testing::PrintToString(window.frameGeometry());
  EXPECT_EQ(window.pos() != put, GetParam().moved) << ::testing::PrintToString(window.pos());
  window.hide();
  // Shown again after the user left it half off the screen.
  window.move(screen.left() - 100, screen.top() + 40);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.pos(), QPoint(screen.left(), screen.top() + 40));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WholeOnScreenTest,
    ::testing::Values(ShowCase{"WindowThatFits", Qt::Window, {300, 300}, false},
                      ShowCase{"WindowCutAtTheBottom", Qt::Window, {300, 100}, true},
                      ShowCase{"DialogCutAtTheRight", Qt::Dialog, {100, 300}, true},
                      ShowCase{"ToolWindowOffTheCorner", Qt::Tool, {-50, -50}, true},
                      ShowCase{"DialogThatFits", Qt::Dialog, {250, 200}, false}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::ui::testing
