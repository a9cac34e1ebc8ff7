#include "ui/controls/fitting_face.h"

#include <gtest/gtest.h>

#include <vector>

#include "row_name.h"
#include "ui/look/fonts.h"

namespace zopteran::ui {
namespace {

struct FitRow {
  const char* name;
  double start;
  double smallest;
  double fitsUpTo;  // the text fits at this size and every smaller one
  double points;    // the size answered
  bool fits;
  int tried;  // sizes measured, from `start` down by half points
};

using zopteran::testing::PrintTo;

class FittingFaceTest : public ::testing::TestWithParam<FitRow> {};

TEST_P(FittingFaceTest, AnswersTheLargestSizeThatFits) {
  const FitRow& row = GetParam();
  const QFont face = SystemFont();
  std::vector<double> tried;
  const FittingFace found =
      LargestFittingFace(face, row.start, row.smallest, [&](const QFont& font) {
        tried.push_back(font.pointSizeF());
        return font.pointSizeF() <= row.fitsUpTo;
      });
  EXPECT_DOUBLE_EQ(found.font.pointSizeF(), row.points);
  EXPECT_EQ(found.fits, row.fits);
  EXPECT_EQ(found.font.family(), face.family());
  ASSERT_EQ(tried.size(), static_cast<std::size_t>(row.tried));
  for (std::size_t i = 0; i < tried.size(); ++i) {
    EXPECT_DOUBLE_EQ(tried[i], row.start - kFittingStepPoints * static_cast<double>(i)) << i;
  }
}

// SystemFont() is 13.5 points.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FittingFaceTest,
    ::testing::Values(FitRow{"FitsAtItsOwnSize", 13.5, 7.0, 20.0, 13.5, true, 1},
                      FitRow{"ShrinksToTheFirstSizeThatFits", 13.5, 7.0, 10.2, 10.0, true, 8},
                      FitRow{"StartsBelowTheFacesSize", 12.0, 7.0, 11.0, 11.0, true, 3},
                      FitRow{"FitsOnlyAtTheSmallest", 9.0, 7.0, 7.0, 7.0, true, 5},
                      FitRow{"NoneFitsDownToTheSmallest", 9.0, 7.0, 0.0, 7.0, false, 5},
                      FitRow{"StopsAboveTheSmallestOffTheGrid", 9.75, 7.0, 0.0, 7.25, false, 6},
                      FitRow{"StartBelowTheSmallestTriesNothing", 6.5, 7.0, 20.0, 13.5, false, 0}),
    zopteran::testing::RowName());

// At its own size the face is used as it was handed in, not looked up again.
TEST(FittingFace, OwnSizeIsTheFaceItself) {
  QFont face = PGothicFont(9);
  face.setBold(true);
  const FittingFace found = LargestFittingFace(face, 9.0, 6.0, [](const QFont&) { return true; });
  EXPECT_EQ(found.font, face);
}

}  // namespace
}  // namespace zopteran::ui
