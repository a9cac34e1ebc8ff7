#include "settings/value_conversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "row_name.h"

namespace zopteran::settings {
namespace {

struct BooleanCase {
  const char* name;
  std::string text;
  std::optional<bool> expected;  // nullopt: conversion failure
};
using zopteran::testing::PrintTo;

class BooleanConversion : public ::testing::TestWithParam<BooleanCase> {};

TEST_P(BooleanConversion, Converts) {
  // An empty optional equals only another empty one, so a conversion that fails is not mistaken
  // for one that yields false.
  EXPECT_EQ(ToBoolean(GetParam().text), GetParam().expected);
}

// The words count in any letter case, and a number is true unless it is zero: "0.5" is true, so it
// is not cut to a whole number first. The whole text must convert, which is why "1x" and "Truex"
// fail, as does a number too large for a double.
INSTANTIATE_TEST_SUITE_P(
    Texts, BooleanConversion,
    ::testing::Values(
        BooleanCase{"True", "True", true}, BooleanCase{"TrueUpper", "TRUE", true},
        BooleanCase{"TrueLower", "true", true}, BooleanCase{"MinusOne", "-1", true},
        BooleanCase{"Five", "5", true}, BooleanCase{"Fraction", "0.5", true},
        BooleanCase{"False", "False", false}, BooleanCase{"FalseMixed", "fAlSe", false},
        BooleanCase{"Zero", "0", false}, BooleanCase{"ZeroPointZero", "0.0", false},
        BooleanCase{"MinusZero", "-0", false}, BooleanCase{"BlanksAround", " True ", true},
        BooleanCase{"Yes", "yes", std::nullopt}, BooleanCase{"On", "on", std::nullopt},
        BooleanCase{"Empty", "", std::nullopt}, BooleanCase{"Blanks", "   ", std::nullopt},
        BooleanCase{"NumberWithTail", "1x", std::nullopt},
        BooleanCase{"TrueWithTail", "Truex", std::nullopt},
        BooleanCase{"SignOnly", "-", std::nullopt},
        BooleanCase{"NumberTooLarge", "1E999", std::nullopt}),
    zopteran::testing::RowName());

struct PositionCase {
  const char* name;
  std::string text;
  std::optional<float> expected;  // nullopt: conversion failure
};

class PositionConversion : public ::testing::TestWithParam<PositionCase> {};

TEST_P(PositionConversion, Converts) {
  // The floats are compared exactly, without a tolerance.
  EXPECT_EQ(ToPosition(GetParam().text), GetParam().expected);
}

// Unlike the boolean conversion, this one reads a leading number and ignores the rest: "7e+x"
// gives 7 because the exponent has no digits. A text without a number gives 0, and only a number
// beyond the float range fails. Near 123456789 neighbouring floats lie 8 apart, so the nearest one
// is 123456792.
INSTANTIATE_TEST_SUITE_P(
    Texts, PositionConversion,
    ::testing::Values(
        PositionCase{"Whole", "1500", 1500.0f}, PositionCase{"LeadingNumberOnly", "12abc", 12.0f},
        PositionCase{"Letters", "abc", 0.0f}, PositionCase{"Empty", "", 0.0f},
        PositionCase{"Blanks", "   ", 0.0f}, PositionCase{"BlanksSkipped", "  -250", -250.0f},
        PositionCase{"PlusSign", "+75", 75.0f}, PositionCase{"PointFirst", ".5", 0.5f},
        PositionCase{"Decimal", "1234.5", 1234.5f}, PositionCase{"Exponent", "1.5E3", 1500.0f},
        PositionCase{"ExponentWithoutDigits", "7E", 7.0f},
        PositionCase{"ExponentSignWithoutDigits", "7e+x", 7.0f},
        PositionCase{"StopsAtSecondPoint", "1.2.3", 1.2f},
        PositionCase{"SignWithoutDigits", "-x", 0.0f},
        PositionCase{"NineDigitsNarrowed", "123456789", 123456792.0f},
        PositionCase{"TinyIsZero", "1E-60", 0.0f},
        PositionCase{"FloatMax", "3.4028234E38", 3.4028234e38f},
        PositionCase{"BeyondFloat", "1E39", std::nullopt},
        PositionCase{"BeyondFloatNegative", "-1E39", std::nullopt},
        PositionCase{"BeyondDouble", "1E999", std::nullopt}),
    zopteran::testing::RowName());

struct PositionTextCase {
  const char* name;
  float twips;
  std::string expected;
};

class PositionTextForm : public ::testing::TestWithParam<PositionTextCase> {};

TEST_P(PositionTextForm, Writes) {
  EXPECT_EQ(PositionText(GetParam().twips), GetParam().expected);
}

// Minus zero loses its sign. The limit of seven digits shows in the fraction 1/3, while the whole
// number 16777216 keeps all eight of its digits.
INSTANTIATE_TEST_SUITE_P(Values, PositionTextForm,
                         ::testing::Values(PositionTextCase{"Zero", 0.0f, "0"},
                                           PositionTextCase{"MinusZero", -0.0f, "0"},
                                           PositionTextCase{"Whole", 1500.0f, "1500"},
                                           PositionTextCase{"Negative", -345.0f, "-345"},
                                           PositionTextCase{"LargeWhole", 16777216.0f, "16777216"},
                                           PositionTextCase{"Half", 1234.5f, "1234.5"},
                                           PositionTextCase{"SevenDigits", 1.0f / 3.0f,
                                                            "0.3333333"},
                                           PositionTextCase{"NegativeFraction", -7.25f, "-7.25"}),
                         zopteran::testing::RowName());

// Seven digits are not always enough for a float (7 / 3 is not), but every
// edge a window reports comes back unchanged.
TEST(PositionText, ReadsBackAsTheSameFloat) {
  // 0.1 has no exact float, so it shows that the short text still leads back to the same nearest
  // one. 16777215 is a whole number of eight digits.
  for (const float twips : {0.0f, 15.0f, -15.0f, 1234.5f, 0.1f, -99999.0f, 16777215.0f}) {
    EXPECT_EQ(ToPosition(PositionText(twips)), twips) << PositionText(twips);
  }
}

}  // namespace
}  // namespace zopteran::settings
