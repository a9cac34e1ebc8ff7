#include "calc/result_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zopteran::calc {
namespace {

constexpr double kPowerOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// to_chars with a precision is printf's %g without the locale; only the
// exponent letter differs from %G.
template <typename T>
std::string GeneralText(T value, int significantDigits) {
  if (value == T{0}) return "0";  // also negative zero, which %G would write as "-0"
  std::array<char, 32> buffer;    // "-1.23456789012345E-308" is the longest
  // A whole number of at most that many digits is written exactly as it is;
  // the integer conversion gets there several times faster.
  if (std::trunc(value) == value && std::fabs(value) < kPowerOfTen[significantDigits]) {
    const auto whole =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<long long>(value));
    return std::string(buffer.data(), whole.ptr);
  }
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::general, significantDigits);
  for (char* c = buffer.data(); c != result.ptr; ++c) {
    if (*c == 'e') *c = 'E';
  }
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::string MinutesText(float minutes) {
  return GeneralText(minutes, 7);
}

std::string YenText(double yen) {
  return GeneralText(yen, 15);
}

}  // namespace zopteran::calc
