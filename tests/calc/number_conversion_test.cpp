#include "calc/number_conversion.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <ostream>
#include <string>

#include "expect_checked.h"
#include "row_name.h"

namespace zopteran::calc {
namespace {

// Either the exact number a text converts to, or the class it fails with.
template <typename T>
struct ConversionCase {
  const char* name;
  // A std::string and not a pointer, so a row can build its text, as ManyDigits does with 400
  // nines.
  std::string text;
  // Initialized from a number or from a CalcError, and the type of the initializer decides which
  // one the row expects.
  ValueOrError<T> expected;
};

using zopteran::testing::PrintTo;

template <typename T>
std::string CaseName(const ::testing::TestParamInfo<ConversionCase<T>>& info) {
  return info.param.name;
}

// Texts that fail alike in both widths.
const char* const kNotNumbers[][2] = {
    {"Empty", ""},
    {"Blanks", "  \t "},
    {"Letters", "abc"},
    {"DigitGrouping", "1,000"},
    // Full-width forms follow the same grammar as ASCII ones.
    {"MixedWithLetter", "1\uFF10a"},                           // 1０a
    {"FullWidthLetter", "\uFF41"},                             // ａ
    {"FullWidthTrailingLetter", "\uFF11\uFF12\uFF41"},         // １２ａ
    {"FullWidthExponentLetter", "\uFF11\uFF25\uFF13"},         // １Ｅ３
    {"FullWidthTwoPoints", "\uFF11\uFF0E\uFF12\uFF0E\uFF13"},  // １．２．３
    {"MixedTwoPoints", "\uFF11.\uFF12\uFF0E3"},                // １.２．3
    {"FullWidthTwoSigns", "\uFF0B\uFF0D\uFF11"},               // ＋－１
    {"MinusSignTwice", "\u2212\u22121"},
    {"FullWidthSignOnly", "\uFF0D"},
    {"FullWidthPointOnly", "\uFF0E"},
    {"IdeographicSpaceOnly", "\u3000\u3000"},
    {"IdeographicSpaceInside", "\uFF11\u3000\uFF12"},
    {"IdeographicSpaceAfterSign", "\uFF0D\u3000\uFF11"},
    {"FullWidthDigitGrouping", "\uFF11\uFF0C\uFF10\uFF10\uFF10"},  // １，０００
    {"ProlongedSoundMarkAsMinus", "\u30FC\uFF11"},                 // ー１
    {"HalfAFullWidthDigit", "1\xEF\xBC"},
    {"FullWidthDigitCutShort",
     "\xEF\xBC"
     "1"},                                          // its last byte missing
    {"IdeographicFullStop", "\uFF11\u3002\uFF15"},  // １。５
    {"Infinity", "inf"},
    {"NegativeInfinity", "-inf"},
    {"NotANumber", "nan"},
    {"Hexadecimal", "0x10"},
    {"TwoPoints", "1.2.3"},
    {"BlankInside", "1 2"},
    {"BlankAfterSign", "- 1"},
    {"TwoSigns", "+-1"},
    {"DoubleMinus", "--1"},
    {"SignOnly", "-"},
    {"PointOnly", "."},
    {"ExponentWithoutDigits", "1e"},
    {"ExponentSignWithoutDigits", "1e+"},
    {"ExponentOnly", "e5"},
    {"FractionalExponent", "1e2.5"},
    {"LineBreakAfter", "1\n"},
    {"LineBreakBefore", "\r\n1"},
    {"CurrencySign",
     "\xC2\xA5"
     "100"},
    {"TrailingLetter", "12a"},
    {"OverflowingButMalformed", "1e999x"},
};

using DoubleCase = ConversionCase<double>;
class ConvertToDoubleTest : public ::testing::TestWithParam<DoubleCase> {};

// The comparison is exact and includes the sign bit, so -0.0 and 0.0 count as different results.
// That is what the rows on negative zero and on underflow depend on.
TEST_P(ConvertToDoubleTest, ConvertsOrFails) {
  ExpectValueOrError(ConvertToDouble(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ConvertToDoubleTest,
    ::testing::Values(
        DoubleCase{"Zero", "0", 0.0}, DoubleCase{"LeadingZero", "08", 8.0},
        DoubleCase{"Whole", "210", 210.0}, DoubleCase{"Fraction", "8.3", 8.3},
        DoubleCase{"Negative", "-100", -100.0}, DoubleCase{"Plus", "+2", 2.0},
        DoubleCase{"NegativeZero", "-0", -0.0}, DoubleCase{"BlanksAround", " \t55\t ", 55.0},
        DoubleCase{"BlanksAroundSign", "  -1.5  ", -1.5}, DoubleCase{"TrailingPoint", "1.", 1.0},
        DoubleCase{"LeadingPoint", ".5", 0.5}, DoubleCase{"Exponent", "1E3", 1000.0},
        DoubleCase{"NegativeExponent", "2.5e-1", 0.25},
        DoubleCase{"SignedExponent", "-1e+2", -100.0},
        DoubleCase{"FifteenDigits", "999999999999999", 999999999999999.0},
        // One digit more than a double holds exactly: rounds to even.
        DoubleCase{"SixteenDigitsRounded", "9007199254740993", 9007199254740992.0},
        DoubleCase{"LongLeadingZeros", "0000000000000000001", 1.0},
        DoubleCase{"Largest", "1.7976931348623157e308", DBL_MAX},
        DoubleCase{"Subnormal", "4.9e-324", 4.9e-324}, DoubleCase{"UnderflowToZero", "1e-400", 0.0},
        DoubleCase{"UnderflowKeepsSign", "-1e-400", -0.0},
        DoubleCase{"UnderflowLongMantissa", "123456789e-400", 0.0},
        DoubleCase{"ZeroWithHugeExponent", "0e999999", 0.0},
        DoubleCase{"FullWidthDigits", "\uFF11\uFF10\uFF10\uFF10", 1000.0},  // １０００
        DoubleCase{"FullWidthFraction", "\uFF18\uFF0E\uFF13", 8.3},         // ８．３
        DoubleCase{"FullWidthPlus", "\uFF0B\uFF12", 2.0},                   // ＋２
        DoubleCase{"FullWidthMinus", "\uFF0D\uFF11\uFF10\uFF10", -100.0},   // －１００
        DoubleCase{"MinusSign", "\u22121.5", -1.5},                         // −1.5
        DoubleCase{"FullWidthNegativeZero", "\uFF0D\uFF10", -0.0},
        DoubleCase{"FullWidthLeadingPoint", "\uFF0E\uFF15", 0.5},  // ．５
        DoubleCase{"IdeographicSpaceAround", "\u3000\uFF16\uFF10\u3000", 60.0},
        DoubleCase{"IdeographicSpaceWithBlanks", " \u3000\t55\t\u3000 ", 55.0},
        DoubleCase{"MixedWidths", "1\uFF10", 10.0},  // 1０
        DoubleCase{"FullWidthDigitsAsciiExponent", "\uFF11e\uFF13", 1000.0},
        DoubleCase{"FullWidthSixteenDigitsRounded",
                   "\uFF19\uFF10\uFF10\uFF17\uFF11\uFF19\uFF19\uFF12\uFF15\uFF14\uFF17"
                   "\uFF14\uFF10\uFF19\uFF19\uFF13",
                   9007199254740992.0},
        DoubleCase{"FullWidthUnderflowKeepsSign", "\uFF0D1e-400", -0.0},
        DoubleCase{"BeyondRange", "1e309", CalcError::Overflow},
        DoubleCase{"FullWidthBeyondRange", "\uFF11e\uFF13\uFF10\uFF19", CalcError::Overflow},
        DoubleCase{"MinusSignBeyondRange", "\u22121.8e308", CalcError::Overflow},
        DoubleCase{"NegativeBeyondRange", "-1.8e308", CalcError::Overflow},
        DoubleCase{"ManyDigits", std::string(400, '9'), CalcError::Overflow},
        DoubleCase{"SmallMantissaHugeExponent", "0.0001e99999999999999999999",
                   CalcError::Overflow}),
    CaseName<double>);

using FloatCase = ConversionCase<float>;
class ConvertToFloatTest : public ::testing::TestWithParam<FloatCase> {};

// Tests the direct way from text to float. Converting to double first and narrowing afterwards
// would round twice and miss the result of RoundsOnceNotTwice.
TEST_P(ConvertToFloatTest, ConvertsOrFails) {
  ExpectValueOrError(ConvertToFloat(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ConvertToFloatTest,
    ::testing::Values(
        FloatCase{"Whole", "180", 180.0f}, FloatCase{"Fraction", "8.3", 8.3f},
        FloatCase{"Negative", " -0.1 ", -0.1f}, FloatCase{"Exponent", "2.5E2", 250.0f},
        // Just above the midpoint between 1 and the next float, by less than
        // half a double step: through a double it would tie and round to 1.
        FloatCase{"RoundsOnceNotTwice", "1.000000059604644775390625000000001",
                  1.00000011920928955078125f},
        FloatCase{"SevenDigits", "9999999", 9999999.0f},
        // Beyond a float's 24 bits: 2^24 + 1 ties and rounds to even.
        FloatCase{"EightDigitsRounded", "16777217", 16777216.0f},
        FloatCase{"Largest", "3.4028235e38", FLT_MAX},
        FloatCase{"RoundsDownToLargest", "3.40282356e38", FLT_MAX},
        FloatCase{"FullWidthDigits", "\uFF11\uFF18\uFF10", 180.0f},
        FloatCase{"FullWidthNegativeFraction", "\u3000\uFF0D\uFF10\uFF0E\uFF11", -0.1f},
        FloatCase{"MinusSign", "\u22128.3", -8.3f},
        FloatCase{"FullWidthEightDigitsRounded", "\uFF11\uFF16\uFF17\uFF17\uFF17\uFF12\uFF11\uFF17",
                  16777216.0f},
        FloatCase{"BeyondRange", "3.5e38", CalcError::Overflow},
        FloatCase{"FullWidthBeyondRange", "\uFF13\uFF0E\uFF15e38", CalcError::Overflow},
        FloatCase{"FullWidthDoubleButNotFloat", "\uFF11e\uFF13\uFF10\uFF10", CalcError::Overflow},
        FloatCase{"NegativeBeyondRange", "-1e39", CalcError::Overflow},
        // Fine for a double, too large for a float: the 32-bit fields fail here.
        FloatCase{"DoubleButNotFloat", "1e300", CalcError::Overflow},
        FloatCase{"Subnormal", "1e-40", 9.99994610111476e-41f},
        FloatCase{"UnderflowToZero", "1e-46", 0.0f},
        FloatCase{"UnderflowKeepsSign", "-1e-50", -0.0f}),
    CaseName<float>);

class NotANumberTest : public ::testing::TestWithParam<int> {};

// The texts fail on their form before their size is considered: 1e999x would be out of range
// without its last letter, yet it has to be a TypeMismatch.
TEST_P(NotANumberTest, FailsWithTypeMismatchInBothWidths) {
  const std::string text = kNotNumbers[GetParam()][1];
  // A failed check leaves only the helper function, so the float conversion is still tested when
  // the double one is wrong.
  ExpectFailure(ConvertToDouble(text), CalcError::TypeMismatch);
  ExpectFailure(ConvertToFloat(text), CalcError::TypeMismatch);
}

INSTANTIATE_TEST_SUITE_P(Texts, NotANumberTest,
                         ::testing::Range(0, static_cast<int>(std::size(kNotNumbers))),
                         [](const ::testing::TestParamInfo<int>& row) {
                           return std::string(kNotNumbers[row.param][0]);
                         });

}  // namespace
}  // namespace zopteran::calc
