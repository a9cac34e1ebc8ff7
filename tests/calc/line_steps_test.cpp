#include <gtest/gtest.h>

#include "calc/access_time.h"
#include "calc/line_charge.h"

namespace zopteran::calc {
namespace {

TEST(AccessSeconds, HeldAsFloat) {
  // 1000 KB at 210 bytes per second plus 55: 4931.190476... in double.
  EXPECT_EQ(*AccessSeconds("1000", 1024, "210", "55"), 4931.1904296875f);
  EXPECT_EQ(*AccessSeconds("1000", 1024, "760", "30"), 1377.368408203125f);
  EXPECT_EQ(*AccessSeconds("500000", 1, "210", "55"), 2435.95238095238f);
}

TEST(AccessSeconds, ConvertsInFormulaOrder) {
  // The division by a zero speed comes before the overhead is converted.
  EXPECT_EQ(AccessSeconds("5", 1, "0", "").error(), CalcError::Other);
  EXPECT_EQ(AccessSeconds("0", 1, "0", "").error(), CalcError::Overflow);
  EXPECT_EQ(AccessSeconds("abc", 1, "", "").error(), CalcError::TypeMismatch);
  EXPECT_EQ(AccessSeconds("1", 1, "x", "1e999").error(), CalcError::TypeMismatch);
  EXPECT_EQ(AccessSeconds("1", 1, "1", "x").error(), CalcError::TypeMismatch);
}

TEST(AccessSeconds, BeyondFloatIsOverflow) {
  EXPECT_EQ(AccessSeconds("1e300", 1, "210", "0").error(), CalcError::Overflow);
  EXPECT_EQ(AccessSeconds("1.7e308", 1024, "1", "0").error(), CalcError::Overflow);
}

TEST(AccessMinutes, CutsToTenths) {
  EXPECT_EQ(AccessMinutes(55.0f), 0.9f);
  EXPECT_EQ(AccessMinutes(59.9f), 0.9f);
  EXPECT_EQ(AccessMinutes(4931.1904296875f), 82.1f);
  EXPECT_EQ(AccessMinutes(-100.0f), -1.7f);  // towards minus infinity
}

TEST(HostUnits, RoundHalfUpInDouble) {
  EXPECT_EQ(*HostUnits(90.0f, "60"), 2.0f);
  EXPECT_EQ(*HostUnits(89.0f, "60"), 1.0f);
  EXPECT_EQ(*HostUnits(20.0f, "60"), 0.0f);
  EXPECT_EQ(*HostUnits(-100.0f, "60"), -2.0f);
  EXPECT_EQ(*HostUnits(4931.1904296875f, "60"), 82.0f);
  EXPECT_EQ(HostUnits(0.0f, "0").error(), CalcError::Overflow);
  EXPECT_EQ(HostUnits(30.0f, "0").error(), CalcError::Other);
  EXPECT_EQ(HostUnits(55.0f, "1e-300").error(), CalcError::Overflow);
}

TEST(RaiseZeroHostUnits, OnlyAnExactZeroIsRaised) {
  EXPECT_EQ(RaiseZeroHostUnits(0.0f), 1.0f);
  EXPECT_EQ(RaiseZeroHostUnits(-0.0f), 1.0f);
  EXPECT_EQ(RaiseZeroHostUnits(-2.0f), -2.0f);
  EXPECT_EQ(RaiseZeroHostUnits(3.0f), 3.0f);
}

TEST(CallUnits, CountsStartedUnits) {
  EXPECT_EQ(*CallUnits(180.0f, 180.0f), 2.0f);
  EXPECT_EQ(*CallUnits(179.0f, 180.0f), 1.0f);
  EXPECT_EQ(*CallUnits(4931.1904296875f, 180.0f), 28.0f);
  EXPECT_EQ(*CallUnits(-100.0f, 240.0f), 0.0f);
  EXPECT_EQ(CallUnits(0.0f, 0.0f).error(), CalcError::Overflow);
  EXPECT_EQ(CallUnits(30.0f, 0.0f).error(), CalcError::Other);
}

TEST(LineTotal, HostChargeIsAFloatProduct) {
  // 82 × 8.3f rounds to 680.60003662109375 as a float; 28 call units of 10 yen.
  EXPECT_EQ(*LineTotal(82.0f, 8.3f, 4931.1904296875f, 180.0f, "10"), 960.60003662109375);
  EXPECT_EQ(*LineTotal(82.0f, 10.0f, 4931.1904296875f, 180.0f, "10"), 1100.0);
}

TEST(LineTotal, CallChargeConvertedAfterCallUnits) {
  EXPECT_EQ(LineTotal(1.0f, 10.0f, 30.0f, 0.0f, "").error(), CalcError::Other);
  EXPECT_EQ(LineTotal(1.0f, 10.0f, 30.0f, 180.0f, "").error(), CalcError::TypeMismatch);
  // The host charge comes first in the sum.
  EXPECT_EQ(LineTotal(3e38f, 10.0f, 30.0f, 0.0f, "10").error(), CalcError::Overflow);
  EXPECT_EQ(LineTotal(1.0f, 10.0f, 180.0f, 180.0f, "1e308").error(), CalcError::Overflow);
}

}  // namespace
}  // namespace zopteran::calc
