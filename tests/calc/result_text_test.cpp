#include "calc/result_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <ostream>
#include <string>

#include "row_name.h"

namespace zopteran::calc {
namespace {

template <typename T>
struct TextCase {
  const char* name;
  T value;
  const char* text;
};

using zopteran::testing::PrintTo;

using MinutesCase = TextCase<float>;
class MinutesTextTest : public ::testing::TestWithParam<MinutesCase> {};

TEST_P(MinutesTextTest, WritesSevenSignificantDigits) {
  EXPECT_EQ(MinutesText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Floats, MinutesTextTest,
    ::testing::Values(
        // 0.9f is 0.899999976...: rounding to 7 digits gives back the short form.
        MinutesCase{"Tenths", 0.9f, "0.9"}, MinutesCase{"WorkedExample", 82.1f, "82.1"},
        MinutesCase{"WholeHasNoPoint", 2.0f, "2"}, MinutesCase{"Negative", -1.7f, "-1.7"},
        MinutesCase{"Zero", 0.0f, "0"}, MinutesCase{"NegativeZero", -0.0f, "0"},
        MinutesCase{"SevenDigitsPlain", 9999999.0f, "9999999"},
        MinutesCase{"EightDigitsSwitchToExponent", 10000000.0f, "1E+07"},
        MinutesCase{"LongAccess", 1706666752.0f, "1.706667E+09"},
        MinutesCase{"TieRoundsUpToEven", 1234567.5f, "1234568"},
        MinutesCase{"TieRoundsDownToEven", 1234568.5f, "1234568"},
        MinutesCase{"TieInExponentForm", 12345675.0f, "1.234568E+07"},
        // 1E-4 as a float lies just below 0.0001; its exponent after rounding is -4.
        MinutesCase{"SmallestPlainExponent", 0.0001f, "0.0001"},
        MinutesCase{"BelowPlainRange", 0.00001f, "1E-05"},
        MinutesCase{"NegativeExponentForm", -0.000012345f, "-1.2345E-05"},
        MinutesCase{"Largest", FLT_MAX, "3.402823E+38"},
        MinutesCase{"Subnormal", 1e-45f, "1.401298E-45"}));

using YenCase = TextCase<double>;
class YenTextTest : public ::testing::TestWithParam<YenCase> {};

TEST_P(YenTextTest, WritesFifteenSignificantDigits) {
  EXPECT_EQ(YenText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Doubles, YenTextTest,
    ::testing::Values(YenCase{"Whole", 1100.0, "1100"}, YenCase{"Negative", -20.0, "-20"},
                      YenCase{"FloatProductShows", 960.60003662109375, "960.600036621094"},
                      YenCase{"BinaryNoiseRoundedAway", 0.1 + 0.2, "0.3"},
                      YenCase{"Zero", 0.0, "0"}, YenCase{"NegativeZero", -0.0, "0"},
                      YenCase{"FifteenDigitsPlain", 999999999999999.0, "999999999999999"},
                      YenCase{"SixteenDigitsSwitchToExponent", 1e15, "1E+15"},
                      YenCase{"RoundsUpIntoExponentForm", 999999999999999.5, "1E+15"},
                      YenCase{"TieRoundsDownToEven", 100000000000000.5, "100000000000000"},
                      YenCase{"TieRoundsUpToEven", 100000000000001.5, "100000000000002"},
                      YenCase{"SmallestPlainExponent", 0.0001, "0.0001"},
                      YenCase{"BelowPlainRange", 0.00001, "1E-05"},
                      YenCase{"ThreeDigitExponent", 1.5e-300, "1.5E-300"},
                      YenCase{"Largest", DBL_MAX, "1.79769313486232E+308"},
                      YenCase{"LongestText", -1.23456789012345e-308, "-1.23456789012345E-308"}));

}  // namespace
}  // namespace zopteran::calc
