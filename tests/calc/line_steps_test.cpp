#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "calc/access_time.h"
#include "calc/line_charge.h"
#include "expect_checked.h"
#include "row_name.h"

namespace zopteran::calc {
namespace {

using zopteran::testing::RowName;

struct AccessSecondsCase {
  const char* name;
  const char* fileSize;
  // Bytes per unit of the size: 1024 for kilobytes, 1 for bytes.
  std::int16_t multiplier;
  const char* tensouSokudo;
  const char* overHead;
  ValueOrError<float> expected;
};

using zopteran::testing::PrintTo;

class AccessSecondsTest : public ::testing::TestWithParam<AccessSecondsCase> {};

// The result is size × multiplier / speed + overhead, narrowed to float at the end. The inputs
// arrive as text, and the order in which they are converted decides which error is seen.
TEST_P(AccessSecondsTest, GivesTheFloatSecondsOrTheFirstFailure) {
  const AccessSecondsCase& c = GetParam();
  ExpectValueOrError(AccessSeconds(c.fileSize, c.multiplier, c.tensouSokudo, c.overHead),
                     c.expected);
}

// In SpeedBeforeOverhead both texts are bad, but the overhead would give Overflow, so TypeMismatch
// proves that the speed is read first. In BeyondFloat the quotient fits a double and fails on the
// narrowing.
INSTANTIATE_TEST_SUITE_P(
    Rows, AccessSecondsTest,
    ::testing::Values(
        // 1000 KB at 210 bytes per second plus 55: 4931.190476... in double.
        AccessSecondsCase{"KbLowSpeed", "1000", 1024, "210", "55", 4931.1904296875f},
        AccessSecondsCase{"KbHighSpeed", "1000", 1024, "760", "30", 1377.368408203125f},
        AccessSecondsCase{"Bytes", "500000", 1, "210", "55", 2435.95238095238f},
        // The speed is a double: as a float, 92.2 would give 863136.
        AccessSecondsCase{"SpeedIsDouble", "77711", 1024, "92.2", "55", 863135.9375f},
        AccessSecondsCase{"NegativeOverhead", "0", 1, "210", "-100", -100.0f},
        // The division by a zero speed comes before the overhead is converted.
        AccessSecondsCase{"SizeByZeroSpeedBeforeOverhead", "5", 1, "0", "", CalcError::Other},
        AccessSecondsCase{"ZeroByZeroSpeedBeforeOverhead", "0", 1, "0", "", CalcError::Overflow},
        AccessSecondsCase{"SizeFirst", "abc", 1, "", "", CalcError::TypeMismatch},
        AccessSecondsCase{"SpeedBeforeOverhead", "1", 1, "x", "1e999", CalcError::TypeMismatch},
        AccessSecondsCase{"OverheadLast", "1", 1, "1", "x", CalcError::TypeMismatch},
        AccessSecondsCase{"BeyondFloat", "1e300", 1, "210", "0", CalcError::Overflow},
        AccessSecondsCase{"ProductBeyondDouble", "1.7e308", 1024, "1", "0", CalcError::Overflow}),
    RowName{});

// Minutes are seconds / 60 rounded down to a tenth: 59.9 seconds are 0.998 minutes and give 0.9,
// and 4931.19 seconds are 82.186 and give 82.1.
TEST(AccessMinutes, CutsToTenths) {
  EXPECT_EQ(AccessMinutes(55.0f), 0.9f);
  EXPECT_EQ(AccessMinutes(59.9f), 0.9f);
  EXPECT_EQ(AccessMinutes(4931.1904296875f), 82.1f);
  EXPECT_EQ(AccessMinutes(-100.0f), -1.7f);  // towards minus infinity
  // The quotient 8705422.67 rounds up to a float before the cut; in double
  // the cut would give 870542.2.
  EXPECT_EQ(AccessMinutes(52232536.0f), 870542.3f);
}

struct HostUnitsCase {
  const char* name;
  float accessSeconds;
  // Seconds per host unit, still as text, so an unreadable value is a possible failure of this
  // step.
  const char* hostKijyunByou;
  ValueOrError<float> expected;
};

class HostUnitsTest : public ::testing::TestWithParam<HostUnitsCase> {};

// Adds a half to the quotient and rounds down: 90 / 60 + 0.5 is exactly 2, while 89 / 60 + 0.5 is
// 1.98 and gives 1. For -100 seconds, -1.67 + 0.5 is -1.17, which goes down to -2.
TEST_P(HostUnitsTest, RoundsHalfUpInDouble) {
  const HostUnitsCase& c = GetParam();
  ExpectValueOrError(HostUnits(c.accessSeconds, c.hostKijyunByou), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HostUnitsTest,
    ::testing::Values(HostUnitsCase{"HalfRoundsUp", 90.0f, "60", 2.0f},
                      HostUnitsCase{"BelowHalfRoundsDown", 89.0f, "60", 1.0f},
                      // No floor at 1 here: RaiseZeroHostUnits does that.
                      HostUnitsCase{"FewerThanHalfIsZero", 20.0f, "60", 0.0f},
                      HostUnitsCase{"NegativeTowardsMinusInfinity", -100.0f, "60", -2.0f},
                      HostUnitsCase{"WorkedExample", 4931.1904296875f, "60", 82.0f},
                      HostUnitsCase{"ZeroByZero", 0.0f, "0", CalcError::Overflow},
                      HostUnitsCase{"SecondsByZero", 30.0f, "0", CalcError::Other},
                      HostUnitsCase{"UnitTextNotANumber", 30.0f, "", CalcError::TypeMismatch},
                      HostUnitsCase{"BeyondFloat", 55.0f, "1e-300", CalcError::Overflow}),
    RowName{});

// Makes a short connection cost at least one host unit. Negative zero compares equal to zero and
// is raised too, but negative counts pass through unchanged.
TEST(RaiseZeroHostUnits, OnlyAnExactZeroIsRaised) {
  EXPECT_EQ(RaiseZeroHostUnits(0.0f), 1.0f);
  EXPECT_EQ(RaiseZeroHostUnits(-0.0f), 1.0f);
  EXPECT_EQ(RaiseZeroHostUnits(-2.0f), -2.0f);
  EXPECT_EQ(RaiseZeroHostUnits(3.0f), 3.0f);
}

struct CallUnitsCase {
  const char* name;
  float accessSeconds;
  // Already a number here, unlike the host unit length, so this step has no text to convert.
  float callUnitLength;
  ValueOrError<float> expected;
};

class CallUnitsTest : public ::testing::TestWithParam<CallUnitsCase> {};

// Rounds the quotient down and adds one, so a connection of exactly one unit, 180 / 180, counts
// two. For -100 / 240 the quotient goes down to -1 and the count is 0.
TEST_P(CallUnitsTest, CountsStartedUnits) {
  const CallUnitsCase& c = GetParam();
  ExpectValueOrError(CallUnits(c.accessSeconds, c.callUnitLength), c.expected);
}

// In BeyondFloat, 3e38 / 0.5 is 6e38, above the largest float of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Rows, CallUnitsTest,
    ::testing::Values(CallUnitsCase{"ExactlyOneUnitCountsTwo", 180.0f, 180.0f, 2.0f},
                      CallUnitsCase{"JustBelowOneUnit", 179.0f, 180.0f, 1.0f},
                      CallUnitsCase{"WorkedExample", 4931.1904296875f, 180.0f, 28.0f},
                      CallUnitsCase{"NegativeSeconds", -100.0f, 240.0f, 0.0f},
                      // 1566922.97 rounds to the float 1566923 before the cut; a double
                      // quotient would stay below it and count one unit fewer.
                      CallUnitsCase{"QuotientRoundedAsFloat", 48574612.0f, 31.0f, 1566924.0f},
                      CallUnitsCase{"ZeroByZero", 0.0f, 0.0f, CalcError::Overflow},
                      CallUnitsCase{"SecondsByZero", 30.0f, 0.0f, CalcError::Other},
                      CallUnitsCase{"BeyondFloat", 3e38f, 0.5f, CalcError::Overflow}),
    RowName{});

struct LineTotalCase {
  const char* name;
  float hostUnits;
  float hostRate;
  float accessSeconds;
  float callUnitLength;
  // Yen per call unit as text; it is converted only once the call units are known.
  const char* denwaKijyunRyoukin;
  ValueOrError<double> expected;
};

class LineTotalTest : public ::testing::TestWithParam<LineTotalCase> {};

// The sum is hostUnits × hostRate, rounded to float, plus the call units × the call unit charge in
// double. The worked example is 82 × 10 + 28 × 10, or 1100.
TEST_P(LineTotalTest, AddsTheFloatHostChargeToTheDoubleCallCharge) {
  const LineTotalCase& c = GetParam();
  ExpectValueOrError(
      LineTotal(c.hostUnits, c.hostRate, c.accessSeconds, c.callUnitLength, c.denwaKijyunRyoukin),
      c.expected);
}

// HostChargeBeyondFloatFirst also has a zero call unit length, which alone would give Other, so
// Overflow shows that the host charge is worked out first. In CallChargeBeyondDouble, 180 / 180
// counts two units and 2 × 1e308 exceeds a double.
INSTANTIATE_TEST_SUITE_P(
    Rows, LineTotalTest,
    ::testing::Values(
        // 82 × 8.3f rounds to 680.60003662109375 as a float; 28 call units of 10 yen.
        LineTotalCase{"HostChargeIsAFloatProduct", 82.0f, 8.3f, 4931.1904296875f, 180.0f, "10",
                      960.60003662109375},
        LineTotalCase{"WorkedExample", 82.0f, 10.0f, 4931.1904296875f, 180.0f, "10", 1100.0},
        // The call unit charge is a double: 28 × 8.3 adds 232.4, not 232.40000534.
        LineTotalCase{"CallChargeIsADouble", 82.0f, 10.0f, 4931.1904296875f, 180.0f, "8.3", 1052.4},
        // The call units fail before the call unit charge is converted.
        LineTotalCase{"CallUnitsBeforeCharge", 1.0f, 10.0f, 30.0f, 0.0f, "", CalcError::Other},
        LineTotalCase{"ChargeNotANumber", 1.0f, 10.0f, 30.0f, 180.0f, "", CalcError::TypeMismatch},
        // The host charge comes first in the sum.
        LineTotalCase{"HostChargeBeyondFloatFirst", 3e38f, 10.0f, 30.0f, 0.0f, "10",
                      CalcError::Overflow},
        LineTotalCase{"CallChargeBeyondDouble", 1.0f, 10.0f, 180.0f, 180.0f, "1e308",
                      CalcError::Overflow}),
    RowName{});

}  // namespace
}  // namespace zopteran::calc
