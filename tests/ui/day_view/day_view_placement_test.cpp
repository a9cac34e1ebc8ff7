#include "ui/day_view/day_view_placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <memory>
#include <ostream>

#include "qt_print.h"
#include "row_name.h"
#include "ui/day_view/day_view_window.h"
#include "ui_fixture.h"

namespace zopteran::ui {
namespace {

// --- The rule, rectangles in and out --------------------------------------------

struct PlaceCase {
  const char* name;
  QRect owner;
  QSize frame;
  QRect available;
  QRect placed;
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.name;
}

class BesideOwnerTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(BesideOwnerTest, BesideWhereThereIsRoomInsideTheArea) {
  const PlaceCase& c = GetParam();
  const QRect placed = BesideOwner(c.owner, c.frame, c.available);
  EXPECT_EQ(placed, c.placed);
  EXPECT_TRUE(c.available.contains(placed)) << ::testing::PrintToString(placed);
}

const QRect kScreen(0, 0, 1280, 1024);
// The main window where it first opens, at twice the scale, in logical pixels.
const QRect kMainAtScale2(114, 309, 308, 217);

INSTANTIATE_TEST_SUITE_P(
    Places, BesideOwnerTest,
    ::testing::Values(
        PlaceCase{"RightWhenThereIsRoom",
                  {114, 309, 310, 240},
                  {800, 500},
                  kScreen,
                  {424, 309, 800, 500}},
        PlaceCase{
            "RightToTheLastPixel", {100, 0, 380, 240}, {800, 500}, kScreen, {480, 0, 800, 500}},
        PlaceCase{"LeftWhenTheRightIsFull",
                  {900, 100, 310, 240},
                  {800, 500},
                  kScreen,
                  {100, 100, 800, 500}},
        PlaceCase{"BelowWhenNeitherSideHasRoom",
                  {300, 100, 310, 240},
                  {1000, 500},
                  kScreen,
                  {280, 340, 1000, 500}},
        PlaceCase{"AboveWhenOnlyAboveHasRoom",
                  {300, 700, 310, 240},
                  {1000, 500},
                  kScreen,
                  {280, 200, 1000, 500}},
        PlaceCase{"LevelWithTheOwnerAsFarAsTheBottomAllows",
                  {114, 900, 310, 240},
                  {800, 500},
                  kScreen,
                  {424, 524, 800, 500}},
        PlaceCase{"OnTheOwnersScreen",
                  {1400, 50, 310, 240},
                  {800, 500},
                  {1280, 0, 1920, 1080},
                  {1710, 50, 800, 500}},
        PlaceCase{
            "BelowAPanel", {114, 0, 310, 240}, {800, 500}, {0, 32, 1280, 992}, {424, 32, 800, 500}},
        // 1920 × 1080 at twice the scale: no side has room.
        PlaceCase{"LeastOverlapWhereNoSideHasRoom",
                  kMainAtScale2,
                  {646, 391},
                  {0, 0, 960, 540},
                  {314, 0, 646, 391}},
        PlaceCase{"LeastOverlapOnTheOtherEnds",
                  {900, 300, 310, 240},
                  {1000, 500},
                  {0, 0, 1280, 600},
                  {0, 0, 1000, 500}},
        // 1280 × 1024 at twice the scale: wider than the screen.
        PlaceCase{
            "NarrowedToTheArea", kMainAtScale2, {646, 391}, {0, 0, 640, 512}, {0, 0, 640, 391}},
        PlaceCase{"LoweredToTheAreaAndStillBeside",
                  {114, 309, 310, 240},
                  {800, 1200},
                  kScreen,
                  {424, 0, 800, 1024}},
        PlaceCase{
            "LargerThanTheAreaBothWays", {114, 309, 310, 240}, {2000, 1500}, kScreen, kScreen}),
    zopteran::testing::RowName());

// --- A real window on the offscreen screen --------------------------------------

class PlaceBesideTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    owner_ = std::make_unique<QWidget>(nullptr, Qt::Window);
    view_ = std::make_unique<DayViewWindow>();
    available_ = QGuiApplication::primaryScreen()->availableGeometry();
  }

  // The owner shown at `frame`; the view placed beside it, then shown.
  QRect placeAndShow(const QRect& frame) {
    owner_->setGeometry(frame);
    owner_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(owner_.get()));
    PlaceBeside(*view_, *owner_);
    view_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
    return view_->frameGeometry();
  }

  std::unique_ptr<QWidget> owner_;
  std::unique_ptr<DayViewWindow> view_;
  QRect available_;
};

TEST_F(PlaceBesideTest, OpensRightOfTheOwnerWhereThereIsRoom) {
  view_->resize(view_->minimumSizeHint());
  const QSize size = view_->size();
  const QRect placed = placeAndShow(QRect(available_.topLeft() + QPoint(10, 40), QSize(150, 120)));
  const QRect owner = owner_->frameGeometry();
  ASSERT_LE(owner.right() + placed.width(), available_.right()) << "no room on the right";
  EXPECT_EQ(placed.left(), owner.right() + 1);
  EXPECT_EQ(placed.top(), owner.top());
  EXPECT_EQ(view_->size(), size);
  EXPECT_TRUE(available_.contains(placed)) << ::testing::PrintToString(placed);
}

TEST_F(PlaceBesideTest, OpensLeftOfAnOwnerAtTheRightEdge) {
  view_->resize(view_->minimumSizeHint());
  const QRect placed =
      placeAndShow(QRect(available_.right() - 160, available_.top() + 40, 150, 120));
  const QRect owner = owner_->frameGeometry();
  ASSERT_GE(owner.left() - placed.width(), available_.left()) << "no room on the left";
  EXPECT_EQ(placed.right(), owner.left() - 1);
  EXPECT_FALSE(placed.intersects(owner)) << ::testing::PrintToString(placed);
  EXPECT_TRUE(available_.contains(placed)) << ::testing::PrintToString(placed);
}

TEST_F(PlaceBesideTest, AViewLargerThanTheScreenIsMadeToFitIt) {
  view_->resize(available_.size() + QSize(300, 200));
  const QRect placed = placeAndShow(QRect(available_.topLeft() + QPoint(10, 40), QSize(150, 120)));
  EXPECT_EQ(placed.size(), available_.size());
  EXPECT_TRUE(available_.contains(placed)) << ::testing::PrintToString(placed);
}

}  // namespace
}  // namespace zopteran::ui
