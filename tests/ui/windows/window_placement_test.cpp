#include "ui/windows/window_placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "row_name.h"
#include "ui_fixture.h"

// Found by argument-dependent lookup for QPoint, which is in no namespace.
void PrintTo(const QPoint& point, std::ostream* os) {
  *os << "(" << point.x() << ", " << point.y() << ")";
}

namespace zopteran::ui::testing {
namespace {

// The main window's outer size without decorations, and a title bar.
constexpr QSize kMain(308, 241);
constexpr int kTitle = 24;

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

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, KeepsAReachableTitleBarAndBringsAnyOtherBackOntoTheNearestScreen) {
  const PlacementCase& row = GetParam();
  EXPECT_EQ(ReachablePosition(row.screens, QRect(row.stored, row.size), kTitle), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, PlacementTest,
    ::testing::Values(
        // Kept exactly as stored.
        PlacementCase{"DesignPosition", {kFullHd}, {114, 309}, kMain, {114, 309}},
        PlacementCase{"OnTheSecondScreen", {kFullHd, kRightOfIt}, {2500, 100}, kMain, {2500, 100}},
        PlacementCase{"AcrossTwoScreens", {kFullHd, kRightOfIt}, {1800, 100}, kMain, {1800, 100}},
        PlacementCase{
            "FortyPixelsOfTitleLeftOnTheLeft", {kFullHd}, {-268, 100}, kMain, {-268, 100}},
        PlacementCase{
            "FortyPixelsOfTitleLeftOnTheRight", {kFullHd}, {1880, 100}, kMain, {1880, 100}},
        PlacementCase{"HalfTheTitleAboveTheTop", {kFullHd}, {100, -12}, kMain, {100, -12}},
        PlacementCase{"BodyBelowTheBottom", {kFullHd}, {100, 1068}, kMain, {100, 1068}},
        PlacementCase{"ScreenLeftOfThePrimary",
                      {kFullHd, QRect(-1280, 0, 1280, 1024)},
                      {-1000, 100},
                      kMain,
                      {-1000, 100}},
        PlacementCase{"NoScreensKnown", {}, {30000, 30000}, kMain, {30000, 30000}},
        // Moved, as little as brings the whole window onto the screen.
        PlacementCase{"TopOf30000Twips", {kFullHd}, {114, 2000}, kMain, {114, 839}},
        PlacementCase{"MonitorRemoved", {kFullHd}, {2500, 100}, kMain, {1612, 100}},
        PlacementCase{"LeftMonitorRemoved", {kFullHd}, {-1000, 100}, kMain, {0, 100}},
        PlacementCase{"LessThanFortyPixelsOnTheLeft", {kFullHd}, {-269, 100}, kMain, {0, 100}},
        PlacementCase{"LessThanFortyPixelsOnTheRight", {kFullHd}, {1881, 100}, kMain, {1612, 100}},
        PlacementCase{"MoreThanHalfTheTitleAboveTheTop", {kFullHd}, {100, -13}, kMain, {100, 0}},
        PlacementCase{
            "TitleUnderATopPanel", {QRect(0, 28, 1920, 1052)}, {100, 4}, kMain, {100, 28}},
        PlacementCase{"TitleBelowTheBottom", {kFullHd}, {100, 1069}, kMain, {100, 839}},
        // Stored at 1x, read on the same monitor at twice the scale.
        PlacementCase{"TwiceTheScale", {QRect(0, 0, 960, 540)}, {1200, 700}, kMain, {652, 299}},
        PlacementCase{"NearestOfTwo", {kFullHd, kRightOfIt}, {2500, 1500}, kMain, {2500, 783}},
        PlacementCase{
            "LargerThanTheScreen", {QRect(0, 0, 640, 480)}, {700, 500}, {800, 600}, {0, 0}},
        PlacementCase{
            "AsFarAsQtGoes", {kFullHd}, {QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX}, kMain, {1612, 0}}),
    zopteran::testing::RowName());

TEST(PlacementTest, ANarrowWindowNeedsItsWholeTitleBarOnAScreen) {
  const QSize narrow(30, 100);
  EXPECT_EQ(ReachablePosition({kFullHd}, QRect(QPoint(1890, 5), narrow), kTitle), QPoint(1890, 5));
  EXPECT_EQ(ReachablePosition({kFullHd}, QRect(QPoint(1891, 5), narrow), kTitle), QPoint(1890, 5));
}

// On a real window: the frame as the toolkit knows it, before and after its
// first showing; a reachable window is not moved at all.
class KeepReachableTest : public UiTest {};

TEST_F(KeepReachableTest, MovesOnlyAWindowOutOfReach) {
  QWidget window;
  window.resize(300, 200);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QList<QRect> screens = AvailableScreenAreas();
  ASSERT_FALSE(screens.isEmpty());
  EXPECT_EQ(screens.front(), screen);
  window.move(screen.topLeft() + QPoint(10, 20));
  EXPECT_FALSE(KeepReachable(window, screens));
  EXPECT_EQ(window.pos(), screen.topLeft() + QPoint(10, 20));
  window.move(screen.right() + 500, screen.top() + 20);
  EXPECT_TRUE(KeepReachable(window, screens));
  EXPECT_EQ(window.pos(), QPoint(screen.right() + 1 - 300, screen.top() + 20));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.move(screen.left() + 5, screen.bottom() + 1000);
  EXPECT_TRUE(KeepReachable(window, screens));
  EXPECT_TRUE(screen.contains(window.frameGeometry())) << window.pos().y();
}

}  // namespace
}  // namespace zopteran::ui::testing
