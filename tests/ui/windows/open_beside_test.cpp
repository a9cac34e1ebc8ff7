#include "ui/windows/open_beside.h"

#include <gtest/gtest.h>

#include <ostream>

#include "qt_print.h"
#include "row_name.h"

namespace zopteran::ui {
namespace {

// --- The day view's rule: any side, touching, else least covering ---------------

struct PlaceCase {
  const char* name;
  QRect owner;
  QSize frame;
  QRect available;
  QRect placed;
};

using zopteran::testing::PrintTo;

class AnySideOrLeastCoveringTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(AnySideOrLeastCoveringTest, BesideWhereThereIsRoomInsideTheArea) {
  const PlaceCase& c = GetParam();
  const QRect placed =
      FrameBeside(BesideRule::kAnySideOrLeastCovering, c.owner, c.frame, c.available);
  EXPECT_EQ(placed, c.placed);
  EXPECT_TRUE(c.available.contains(placed)) << ::testing::PrintToString(placed);
}

const QRect kScreen(0, 0, 1280, 1024);
// The main window where it first opens, at twice the scale, in logical pixels.
const QRect kMainAtScale2(114, 309, 308, 217);

INSTANTIATE_TEST_SUITE_P(
    Places, AnySideOrLeastCoveringTest,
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

// --- The help window's rule: a side with a gap, else centred over the owner -----

struct SideCase {
  const char* name;
  QRect owner;
  QSize size;
  QRect expected;
};

class SideOrCentredTest : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideOrCentredTest, OpensWhereItShould) {
  const QRect area(0, 0, 1000, 700);
  EXPECT_EQ(FrameBeside(BesideRule::kSideOrCentred, GetParam().owner, GetParam().size, area),
            GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SideOrCentredTest,
    ::testing::Values(SideCase{"RightOfTheOwner", QRect(100, 50, 300, 200), QSize(400, 500),
                               QRect(408, 50, 400, 500)},
                      SideCase{"LeftWhereTheRightIsFull", QRect(600, 50, 300, 200), QSize(400, 500),
                               QRect(192, 50, 400, 500)},
                      SideCase{"RaisedWhenTheOwnerIsLow", QRect(100, 500, 300, 200),
                               QSize(400, 500), QRect(408, 200, 400, 500)},
                      SideCase{"CentredWhereNeitherSideHasRoom", QRect(300, 100, 400, 200),
                               QSize(400, 500), QRect(300, 0, 400, 500)},
                      SideCase{"SmallerThanAnAreaTooSmall", QRect(0, 0, 100, 100), QSize(1200, 900),
                               QRect(0, 0, 1000, 700)}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::ui
