#include "ui/look/twips.h"

#include <gtest/gtest.h>

#include "qt_print.h"
#include "row_name.h"

namespace zopteran::ui {
namespace {

using zopteran::testing::PrintTo;

struct BoxCase {
  const char* name;
  TwipsBox box;
  QRect pixels;
};

class TwipsRectTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(TwipsRectTest, RoundsEachEdgeToTheNearestPixel) {
  EXPECT_EQ(TwipsRect(GetParam().box), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TwipsRectTest,
    ::testing::Values(BoxCase{"WholePixels", {1710, 4635, 4620, 2985}, QRect(114, 309, 308, 199)},
                      BoxCase{"BelowHalfDown", {22, 22, 22, 22}, QRect(1, 1, 1, 1)},
                      BoxCase{"AboveHalfUp", {23, 23, 23, 23}, QRect(2, 2, 2, 2)},
                      BoxCase{"LeftOfTheScreen", {-22, -23, 0, 0}, QRect(-1, -2, 0, 0)},
                      BoxCase{"EachEdgeOnItsOwn", {90, 90, 3675, 1485}, QRect(6, 6, 245, 99)}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::ui
