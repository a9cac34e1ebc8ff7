#include "calc/result_text.h"

#include <array>
#include <charconv>

namespace zopteran::calc {
namespace {

// to_chars with a precision is printf's %g without the locale; only the
// exponent letter differs from %G.
template <typename T>
std::string GeneralText(T value, int significantDigits) {
  if (value == T{0}) return "0";  // also negative zero, which %G would write as "-0"
  std::array<char, 32> buffer;    // "-1.23456789012345E-308" is the longest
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
