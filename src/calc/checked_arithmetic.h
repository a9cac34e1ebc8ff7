#pragma once

#include <cmath>
#include <concepts>

#include "calc/checked.h"

namespace zopteran::calc {

// One arithmetic step in the width of its operands, rounded in that width.
// The operands are finite (every text and every earlier step was checked),
// so a result that is not finite can only mean the range was left.

template <std::floating_point T>
inline Checked<T> CheckedResult(T result) {
  if (!std::isfinite(result)) return CalcError::Overflow;
  return result;
}

template <std::floating_point T>
inline Checked<T> CheckedSum(T a, T b) {
  return CheckedResult<T>(a + b);
}

template <std::floating_point T>
inline Checked<T> CheckedProduct(T a, T b) {
  return CheckedResult<T>(a * b);
}

// Zero by zero has no value at all and counts as an overflow; anything else
// by zero is the unforeseen case.
template <std::floating_point T>
inline Checked<T> CheckedQuotient(T dividend, T divisor) {
  if (divisor == T{0}) return dividend == T{0} ? CalcError::Overflow : CalcError::Other;
  return CheckedResult<T>(dividend / divisor);
}

// A 64-bit result kept as a 32-bit working value. It fails when the nearest
// float would be infinite, i.e. from FLT_MAX plus half its last step upward;
// below that the value rounds to FLT_MAX like any other.
inline Checked<float> NarrowToFloat(double value) {
  constexpr double kFirstBeyondFloat = 0x1.ffffffp+127;
  if (!(std::fabs(value) < kFirstBeyondFloat)) return CalcError::Overflow;
  return static_cast<float>(value);
}

}  // namespace zopteran::calc
