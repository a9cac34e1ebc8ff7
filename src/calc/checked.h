#pragma once

#include <concepts>

#include "calc/calc_error.h"

namespace zopteran::calc {

// A value or the class of the failure that prevented it. The calculation
// steps hand these up instead of throwing, so a failed run costs no more than
// a successful one and nothing can escape CalculateCharges.
template <typename T>
class Checked {
 public:
  // Only the exact type: a double must never slip into a Checked<float>
  // through an implicit narrowing, because narrowing is itself a checked step.
  template <typename U>
  requires std::same_as<U, T>
  constexpr Checked(U value) : value_(value) {}
  constexpr Checked(CalcError error) : error_(error), failed_(true) {}

  constexpr bool ok() const { return !failed_; }
  constexpr explicit operator bool() const { return ok(); }
  constexpr T operator*() const { return value_; }
  constexpr CalcError error() const { return error_; }

 private:
  T value_{};
  CalcError error_ = CalcError::Other;
  bool failed_ = false;
};

}  // namespace zopteran::calc
