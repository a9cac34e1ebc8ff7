#include "calc/time_window.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>

#include "row_name.h"

namespace zopteran::calc {
namespace {

struct DecimalHourCase {
  const char* name;
  const char* hour;
  const char* minute;
  // The alternative held decides the branch in the test: a float means the conversion must succeed
  // with exactly that value, a CalcError that it must fail with that code.
  std::variant<float, CalcError> expected;
};

using zopteran::testing::PrintTo;

class DecimalHourTest : public ::testing::TestWithParam<DecimalHourCase> {};

TEST_P(DecimalHourTest, CombinesHourAndMinute) {
  const DecimalHourCase& c = GetParam();
  const Checked<float> actual = DecimalHour(c.hour, c.minute);
  if (const auto* error = std::get_if<CalcError>(&c.expected)) {
    // The streamed value is read only if the assertion fails, which is just when there is one.
    ASSERT_FALSE(actual.ok()) << "gave " << *actual;
    EXPECT_EQ(actual.error(), *error);
  } else {
    ASSERT_TRUE(actual.ok()) << "failed with code " << CalcErrorCode(actual.error());
    // The comparison is exact, without a tolerance, so a result one float step away fails.
    EXPECT_EQ(*actual, std::get<float>(c.expected));
  }
}

// Minutes count as sixtieths and are not limited to 59: 10 and 90 give 10 + 1.5 = 11.5, and -1 and
// 30 give -0.5. The hour's error wins, as HourBeforeMinute shows with two bad texts. 1e39 fits a
// double but not a float, while 1.79e308 + 1e308 / 60 is about 1.807e308 and already exceeds the
// largest double.
INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalHourTest,
    ::testing::Values(DecimalHourCase{"HalfPast", "19", "30", 19.5f},
                      DecimalHourCase{"LeadingZeros", "08", "00", 8.0f},
                      // Rounded once, from the double sum, to the float nearest 19 1/3.
                      DecimalHourCase{"Third", "19", "20", 19.333334f},
                      DecimalHourCase{"MinuteBeyondHour", "10", "90", 11.5f},
                      DecimalHourCase{"HourBeyondDay", "25", "00", 25.0f},
                      DecimalHourCase{"Negative", "-1", "30", -0.5f},
                      DecimalHourCase{"FractionalHour", "1.5", "0", 1.5f},
                      DecimalHourCase{"EmptyHour", "", "00", CalcError::TypeMismatch},
                      DecimalHourCase{"EmptyMinute", "12", "", CalcError::TypeMismatch},
                      DecimalHourCase{"HourFailsFirst", "1e999", "", CalcError::Overflow},
                      DecimalHourCase{"HourBeforeMinute", "x", "1e999", CalcError::TypeMismatch},
                      DecimalHourCase{"SumBeyondFloat", "1e39", "0", CalcError::Overflow},
                      DecimalHourCase{"SumBeyondDouble", "1.79e308", "1e308", CalcError::Overflow}),
    zopteran::testing::RowName());

struct WindowCase {
  const char* name;
  const char* hour;
  const char* minute;
  TimeWindow window;
  bool inside;
};

class InTimeWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(InTimeWindowTest, BothEndsBelongToTheWindow) {
  const WindowCase& c = GetParam();
  const Checked<float> t = DecimalHour(c.hour, c.minute);
  // Stops a row whose time does not convert, since the value is dereferenced next.
  ASSERT_TRUE(t.ok());
  const Checked<bool> inside = InTimeWindow(*t, c.window);
  ASSERT_TRUE(inside.ok());
  EXPECT_EQ(*inside, c.inside);
}

constexpr TimeWindow kHostNight{"03", "00", "12", "00"};
// The start lies after the end, so this window runs over midnight: a time is inside from 23 on or
// up to 8.
constexpr TimeWindow kLateNight{"23", "00", "08", "00"};
constexpr TimeWindow kMidnightToMidnight{"00", "00", "00", "00"};
constexpr TimeWindow kThirdsWindow{"19", "20", "20", "40"};

// Times are not reduced modulo 24. Hour 25 is therefore outside 3 to 12, though 1 o'clock would be
// outside too, and inside the wrapping window because 25 is not below 23.
INSTANTIATE_TEST_SUITE_P(
    Windows, InTimeWindowTest,
    ::testing::Values(WindowCase{"Start", "03", "00", kHostNight, true},
                      WindowCase{"End", "12", "00", kHostNight, true},
                      WindowCase{"BeforeStart", "02", "59", kHostNight, false},
                      WindowCase{"AfterEnd", "12", "01", kHostNight, false},
                      WindowCase{"PastMidnightOutsideNormalWindow", "25", "00", kHostNight, false},
                      WindowCase{"WrappingStart", "23", "00", kLateNight, true},
                      WindowCase{"WrappingMidnight", "00", "00", kLateNight, true},
                      WindowCase{"WrappingEnd", "08", "00", kLateNight, true},
                      WindowCase{"WrappingBeforeStart", "22", "59", kLateNight, false},
                      WindowCase{"WrappingAfterEnd", "08", "01", kLateNight, false},
                      WindowCase{"WrappingHourBeyondDay", "25", "00", kLateNight, true},
                      WindowCase{"EmptyWindowAtItsBound", "00", "00", kMidnightToMidnight, false},
                      WindowCase{"EmptyWindowElsewhere", "12", "00", kMidnightToMidnight, false},
                      // Time and bounds go through the same rounding, so a third
                      // of an hour still meets itself exactly.
                      WindowCase{"InexactStart", "19", "20", kThirdsWindow, true},
                      WindowCase{"InexactEnd", "20", "40", kThirdsWindow, true}),
    zopteran::testing::RowName());

// Inclusive ends alone would let 5 into a window from 5 to 5, and the wrapping rule would let in 0
// as well, since 0 is not above 5. Equal bounds need a case of their own.
TEST(InWindow, EqualBoundsHoldNothing) {
  EXPECT_FALSE(InWindow(5.0f, 5.0f, 5.0f));
  EXPECT_FALSE(InWindow(0.0f, 5.0f, 5.0f));
}

// The error code shows the order: the start hour is too large for a double, and its Overflow must
// be the one reported.
TEST(InTimeWindow, ConvertsStartBeforeEnd) {
  const Checked<bool> inside = InTimeWindow(1.0f, TimeWindow{"1e999", "00", "", "00"});
  ASSERT_FALSE(inside.ok());
  EXPECT_EQ(inside.error(), CalcError::Overflow);
}

}  // namespace
}  // namespace zopteran::calc
