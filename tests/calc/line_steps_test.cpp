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
  // The speed is a double: as a float, 92.2 would give 863136.
  EXPECT_EQ(*AccessSeconds("77711", 1024, "92.2", "55"), 863135.9375f);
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
  // The quotient 8705422.67 rounds up to a float before the cut; in double
  // the cut would give 870542.2.
  EXPECT_EQ(AccessMinutes(52232536.0f), 870542.3f);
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
  // 1566922.97 rounds to the float 1566923 before the cut; a double quotient
  // would stay below it and count one unit fewer.
  EXPECT_EQ(*CallUnits(48574612.0f, 31.0f), 1566924.0f);
  EXPECT_EQ(CallUnits(0.0f, 0.0f).error(), CalcError::Overflow);
  EXPECT_EQ(CallUnits(30.0f, 0.0f).error(), CalcError::Other);
}

TEST(LineTotal, HostChargeIsAFloatProduct) {
  // 82 × 8.3f rounds to 680.60003662109375 as a float; 28 call units of 10 yen.
  EXPECT_EQ(*LineTotal(82.0f, 8.3f, 4931.1904296875f, 180.0f, "10"), 960.60003662109375);
  EXPECT_EQ(*LineTotal(82.0f, 10.0f, 4931.1904296875f, 180.0f, "10"), 1100.0);
  // The call unit charge is a double: 28 × 8.3 adds 232.4, not 232.40000534.
  EXPECT_EQ(*LineTotal(82.0f, 10.0f, 4931.1904296875f, 180.0f, "8.3"), 1052.4);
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
