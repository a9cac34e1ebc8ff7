#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "calc/checked.h"

namespace zopteran::calc {

// What a checked step must give: the exact value or the class of its failure.
template <typename T>
using ValueOrError = std::variant<T, CalcError>;

// A Checked<T> reads as T{} when it failed and as Other when it did not, so
// both halves are looked at only after ok() says which half is meant.
template <typename T>
void ExpectValue(const Checked<T>& actual, T want) {
  ASSERT_TRUE(actual.ok()) << "failed with code " << CalcErrorCode(actual.error());
  EXPECT_EQ(*actual, want);
  EXPECT_EQ(std::signbit(*actual), std::signbit(want));
}

template <typename T>
void ExpectFailure(const Checked<T>& actual, CalcError want) {
  ASSERT_FALSE(actual.ok()) << "gave " << *actual;
  EXPECT_EQ(actual.error(), want);
}

template <typename T>
void ExpectValueOrError(const Checked<T>& actual, const ValueOrError<T>& expected) {
  if (const auto* error = std::get_if<CalcError>(&expected)) {
    ExpectFailure(actual, *error);
  } else {
    ExpectValue(actual, std::get<T>(expected));
  }
}

}  // namespace zopteran::calc
