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

// --- The help window's rule: a side with a gap, else beside at a smaller ----
// --- size, else least covering and clear of the owner's buttons -------------

struct SideCase {
  const char* name;
  QRect owner;
  QSize size;
  BesideRoom room;
  QRect expected;
};

class SideOrLeastCoveringTest : public ::testing::TestWithParam<SideCase> {};

TEST_P(SideOrLeastCoveringTest, OpensWhereItShould) {
  const QRect area(0, 0, 1000, 700);
  const SideCase& c = GetParam();
  const QRect placed = FrameBeside(BesideRule::kSideOrLeastCovering, c.owner, c.size, area, c.room);
  EXPECT_EQ(placed, c.expected);
  EXPECT_TRUE(area.contains(placed)) << ::testing::PrintToString(placed);
}

// The settings window filling the screen, its two buttons at the bottom right.
const QRect kWholeArea(0, 0, 1000, 700);
const QRect kButtons(800, 650, 180, 40);

INSTANTIATE_TEST_SUITE_P(
    Places, SideOrLeastCoveringTest,
    ::testing::Values(
        SideCase{"RightOfTheOwner", {100, 50, 300, 200}, {400, 500}, {}, {408, 50, 400, 500}},
        SideCase{
            "LeftWhereTheRightIsFull", {600, 50, 300, 200}, {400, 500}, {}, {192, 50, 400, 500}},
        SideCase{
            "RaisedWhenTheOwnerIsLow", {100, 500, 300, 200}, {400, 500}, {}, {408, 200, 400, 500}},
        SideCase{"LeastCoveringWhereNeitherSideHasRoom",
                 {300, 100, 400, 200},
                 {400, 500},
                 {},
                 {0, 200, 400, 500}},
        SideCase{"SmallerBesideRatherThanOver",
                 {300, 100, 400, 200},
                 {400, 500},
                 {{}, {250, 200}},
                 {300, 308, 400, 392}},
        SideCase{"NarrowerBesideWhereThatRoomIsLarger",
                 {300, 100, 400, 500},
                 {400, 500},
                 {{}, {250, 200}},
                 {708, 100, 292, 500}},
        SideCase{"AboveTheOwnerWhereOnlyAboveHasRoom",
                 {100, 400, 800, 300},
                 {600, 520},
                 {{}, {280, 200}},
                 {100, 0, 600, 392}},
        SideCase{"OverTheOwnerWhereTheRoomBesideIsTooSmall",
                 {100, 400, 800, 300},
                 {600, 520},
                 {{}, {280, 400}},
                 {0, 0, 600, 520}},
        SideCase{
            "ClearOfTheButtons", kWholeArea, {900, 680}, {kButtons, {280, 200}}, {0, 0, 900, 650}},
        SideCase{"ClearOfButtonsAtTheTop",
                 kWholeArea,
                 {900, 680},
                 {{20, 10, 180, 40}, {280, 200}},
                 {0, 50, 900, 650}},
        SideCase{"OverTheButtonsOnlyWhereNoRoomIsLeft",
                 kWholeArea,
                 {900, 680},
                 {{100, 100, 800, 500}, {300, 300}},
                 {0, 0, 900, 680}},
        SideCase{
            "SmallerThanAnAreaTooSmall", {0, 0, 100, 100}, {1200, 900}, {}, {0, 0, 1000, 700}}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::ui
