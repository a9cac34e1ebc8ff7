/*
 * Covers the checked divide, multiply, add and narrowing helpers, which return either a value or a
 * CalcError. Results are judged in the width of the operands, float or double: leaving that range
 * is Overflow, while underflow to zero counts as a value. Division by zero is split in two, by
 * whether the dividend is zero as well.
 */
#include "calc/checked_arithmetic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "expect_checked.h"

namespace zopteran::calc {
namespace {

TEST(CheckedQuotient, ZeroByZeroIsOverflowAndAnyOtherByZeroIsOther) {
  // A negative zero counts as zero on either side of the division, so the sign does not change
  // which error results.
  ExpectFailure(CheckedQuotient(0.0, 0.0), CalcError::Overflow);
  ExpectFailure(CheckedQuotient(-0.0f, 0.0f), CalcError::Overflow);
  ExpectFailure(CheckedQuotient(0.0, -0.0), CalcError::Overflow);
  ExpectFailure(CheckedQuotient(10.0, 0.0), CalcError::Other);
  ExpectFailure(CheckedQuotient(-1e-30f, 0.0f), CalcError::Other);
  ExpectValue(CheckedQuotient(0.0, 5.0), 0.0);
  ExpectValue(CheckedQuotient(-0.0, 5.0), -0.0);
}

TEST(CheckedQuotient, ResultBeyondRangeIsOverflow) {
  ExpectFailure(CheckedQuotient(1e300, 1e-300), CalcError::Overflow);
  ExpectFailure(CheckedQuotient(FLT_MAX, 0.5f), CalcError::Overflow);
  // Underflow is no failure.
  ExpectValue(CheckedQuotient(1e-300, 1e300), 0.0);
  ExpectValue(CheckedQuotient(-1e-30f, 1e30f), -0.0f);
}

TEST(CheckedProductAndSum, LeavingTheWidthIsOverflow) {
  ExpectFailure(CheckedProduct(1e20f, 1e20f), CalcError::Overflow);
  ExpectFailure(CheckedProduct(-1e200, 1e200), CalcError::Overflow);
  ExpectFailure(CheckedSum(FLT_MAX, FLT_MAX), CalcError::Overflow);
  ExpectFailure(CheckedSum(-DBL_MAX, -DBL_MAX), CalcError::Overflow);
  // The same product fits a double: the width decides.
  ExpectValue(CheckedProduct(1e20, 1e20), 1e40);
  ExpectValue(CheckedSum(FLT_MAX, -FLT_MAX), 0.0f);
}

TEST(CheckedProduct, RoundsInItsOwnWidth) {
  // 82 × 8.3f in float is 680.60003662109375; in double it would be
  // 680.6000156402587890625.
  const Checked<float> product = CheckedProduct(82.0f, 8.3f);
  ExpectValue(product, 680.60003662109375f);
  EXPECT_EQ(static_cast<double>(*product), 680.60003662109375);
}

TEST(NarrowToFloat, FailsOnlyWhereTheNearestFloatIsInfinite) {
  // This is midway between FLT_MAX and 2^128. Round-to-even sends the tie to infinity, so this
  // value fails, while the next double below it still narrows to FLT_MAX.
  const double halfStepAboveMax = 0x1.ffffffp+127;  // FLT_MAX + 2^103
  ExpectValue(NarrowToFloat(FLT_MAX), FLT_MAX);
  ExpectValue(NarrowToFloat(std::nextafter(halfStepAboveMax, 0.0)), FLT_MAX);
  ExpectFailure(NarrowToFloat(halfStepAboveMax), CalcError::Overflow);
  ExpectFailure(NarrowToFloat(-halfStepAboveMax), CalcError::Overflow);
  ExpectFailure(NarrowToFloat(1e300), CalcError::Overflow);
  ExpectValue(NarrowToFloat(4931.190476190476), 4931.1904296875f);
  // Too small for a float is zero, not a failure.
  ExpectValue(NarrowToFloat(1e-300), 0.0f);
  ExpectValue(NarrowToFloat(-1e-300), -0.0f);
}

}  // namespace
}  // namespace zopteran::calc
