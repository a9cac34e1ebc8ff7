#include "settings/value_conversion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "calc/blanks.h"

namespace zopteran::settings {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The longest number at the front of `s`: sign, digits with at most one
// point (at least one digit), then an exponent only when it has digits.
struct NumberSpan {
  std::size_t length = 0;  // 0: no number
  bool negative = false;
  std::size_t signLength = 0;
  long long decimalExponent = 0;  // rough magnitude, to tell overflow from underflow
};

NumberSpan ScanNumber(std::string_view s) {
  NumberSpan span;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    span.negative = s[i] == '-';
    ++i;
  }
  span.signLength = i;
  std::size_t digits = 0;
  long long integerDigits = 0;  // significant digits before the point
  bool leadingZeros = true;
  long long fractionZeros = 0;  // zeros after the point before the first other digit
  while (i < s.size() && IsDigit(s[i])) {
    if (s[i] != '0') leadingZeros = false;
    if (!leadingZeros) ++integerDigits;
    ++digits;
    ++i;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) {
      if (leadingZeros && s[i] == '0') ++fractionZeros;
      if (s[i] != '0') leadingZeros = false;
      ++digits;
      ++i;
    }
  }
  if (digits == 0) return NumberSpan{};
  span.length = i;
  span.decimalExponent = integerDigits > 0 ? integerDigits : -fractionZeros;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      negativeExponent = s[j] == '-';
      ++j;
    }
    long long exponent = 0;
    const std::size_t exponentStart = j;
    while (j < s.size() && IsDigit(s[j])) {
      exponent = std::min<long long>(exponent * 10 + (s[j] - '0'), 1'000'000'000);
      ++j;
    }
    if (j > exponentStart) {
      span.length = j;
      span.decimalExponent += negativeExponent ? -exponent : exponent;
    }
  }
  return span;
}

}  // namespace

std::string_view OptionText(bool chosen) {
  return chosen ? "True" : "False";
}

std::optional<double> LeadingNumber(std::string_view text) {
  while (!text.empty() && calc::IsBlank(text.front())) text.remove_prefix(1);
  if (text.empty()) return 0.0;
  const NumberSpan span = ScanNumber(text);
  if (span.length == 0) return 0.0;
  const std::string_view number = text.substr(span.signLength, span.length - span.signLength);
  double value = 0.0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                         std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (span.decimalExponent > 0) return std::nullopt;
    value = 0.0;  // too small to hold: it is 0
  } else if (ec != std::errc{} || end != number.data() + number.size()) {
    return 0.0;
  }
  return span.negative ? -value : value;
}

std::optional<bool> ToBoolean(std::string_view text) {
  text = calc::TrimBlanks(text);
  if (EqualsIgnoringCase(text, "True")) return true;
  if (EqualsIgnoringCase(text, "False")) return false;
  const NumberSpan span = ScanNumber(text);
  if (span.length == 0 || span.length != text.size()) return std::nullopt;
  const auto value = LeadingNumber(text);
  if (!value) return std::nullopt;
  return *value != 0.0;
}

std::optional<float> ToPosition(std::string_view text) {
  const auto value = LeadingNumber(text);
  if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

std::string PositionText(float twips) {
  std::array<char, 64> buffer{};
  const double value = twips;
  std::to_chars_result r;
  if (value == std::trunc(value)) {
    // -0 is not negative: no minus sign for it.
    r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0.0 ? 0.0 : value,
                      std::chars_format::fixed, 0);
  } else {
    r = std::to_chars(buffer.data(), buffer.data() + buffer.size(), twips,
                      std::chars_format::general, 7);
  }
  return std::string(buffer.data(), r.ptr);
}

}  // namespace zopteran::settings
