#include "calc/number_conversion.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <type_traits>

#include "calc/blanks.h"

namespace zopteran::calc {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// from_chars reports too large and too small alike as out of range. This
// tells them apart from the text: the power of ten of the first significant
// digit, plus the exponent, is at least 0 for anything too large and negative
// for anything too small, since the out-of-range bands of both widths lie far
// from 1. `number` is known to be a well-formed unsigned decimal.
bool IsLargeMagnitude(std::string_view number) {
  std::int64_t integerDigits = 0;  // significant digits before the point
  std::int64_t leadingZeros = 0;   // zeros after the point before the first significant digit
  bool significant = false;
  bool afterPoint = false;
  std::size_t i = 0;
  for (; i < number.size() && (IsDigit(number[i]) || number[i] == '.'); ++i) {
    const char c = number[i];
    if (c == '.') {
      afterPoint = true;
    } else if (!afterPoint) {
      if (significant || c != '0') {
        significant = true;
        ++integerDigits;
      }
    } else if (!significant) {
      if (c == '0') {
        ++leadingZeros;
      } else {
        significant = true;
      }
    }
  }
  const std::int64_t power = integerDigits > 0 ? integerDigits - 1 : -(leadingZeros + 1);

  // Saturating: an exponent this large decides the answer on its own.
  constexpr std::int64_t kExponentCap = 1'000'000'000'000;
  std::int64_t exponent = 0;
  if (i < number.size()) {  // past the 'e' or 'E'
    ++i;
    bool negative = false;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
      negative = number[i] == '-';
      ++i;
    }
    for (; i < number.size() && exponent < kExponentCap; ++i) {
      exponent = exponent * 10 + (number[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return power + exponent >= 0;
}

// The full-width forms a Japanese input method commits, each with the ASCII
// character it stands for. The ideographic space is a blank like any other.
struct WideForm {
  std::string_view utf8;
  char ascii;
};
constexpr WideForm kWideForms[] = {
    {"\xEF\xBC\x90", '0'}, {"\xEF\xBC\x91", '1'}, {"\xEF\xBC\x92", '2'}, {"\xEF\xBC\x93", '3'},
    {"\xEF\xBC\x94", '4'}, {"\xEF\xBC\x95", '5'}, {"\xEF\xBC\x96", '6'}, {"\xEF\xBC\x97", '7'},
    {"\xEF\xBC\x98", '8'}, {"\xEF\xBC\x99", '9'}, {"\xEF\xBC\x8E", '.'},  // ．
    {"\xEF\xBC\x8B", '+'},                                                // ＋
    {"\xEF\xBC\x8D", '-'},                                                // －
    {"\xE2\x88\x92", '-'},                                                // U+2212 minus sign
    {"\xE3\x80\x80", ' '},  // U+3000 ideographic space
};

// `text` with every full-width form replaced by its ASCII character. Any
// other byte stays, so a letter of either width still fails below. The ASCII
// grammar then decides alone, which keeps one set of rules (and of overflow
// limits) for both widths of writing.
std::string AsciiForms(std::string_view text) {
  std::string ascii;
  ascii.reserve(text.size());
  while (!text.empty()) {
    const auto form = std::find_if(std::begin(kWideForms), std::end(kWideForms),
                                   [&](const WideForm& f) { return text.starts_with(f.utf8); });
    if (form != std::end(kWideForms)) {
      ascii.push_back(form->ascii);
      text.remove_prefix(form->utf8.size());
    } else {
      ascii.push_back(text.front());
      text.remove_prefix(1);
    }
  }
  return ascii;
}

template <typename T>
Checked<T> ConvertAscii(std::string_view text) {
  std::string_view number = TrimBlanks(text);
  bool negative = false;
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
    negative = number.front() == '-';
    number.remove_prefix(1);
  }
  // from_chars alone would also take "inf", "nan" and a second sign.
  if (number.empty() || !(IsDigit(number.front()) || number.front() == '.')) {
    return CalcError::TypeMismatch;
  }
  // The fields nearly always hold a few plain digits. Such a whole number is
  // exactly representable in the width, so building it directly gives the
  // same value as the general parser, at a fraction of the cost.
  constexpr std::size_t kExactDigits = std::is_same_v<T, float> ? 7 : 15;
  if (number.size() <= kExactDigits &&
      std::all_of(number.begin(), number.end(), [](char c) { return IsDigit(c); })) {
    std::uint64_t whole = 0;
    for (const char c : number) whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
    const T value = static_cast<T>(whole);
    return negative ? -value : value;
  }

  const char* const end = number.data() + number.size();
  T value{};
  const auto [stop, status] =
      std::from_chars(number.data(), end, value, std::chars_format::general);
  if (status == std::errc::invalid_argument || stop != end) return CalcError::TypeMismatch;
  if (status == std::errc::result_out_of_range) {
    if (IsLargeMagnitude(number)) return CalcError::Overflow;
    value = T{0};
  }
  return negative ? -value : value;
}

template <typename T>
Checked<T> Convert(std::string_view text) {
  // Nearly every text is plain ASCII and needs no copy.
  const bool ascii = std::all_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  return ascii ? ConvertAscii<T>(text) : ConvertAscii<T>(AsciiForms(text));
}

}  // namespace

Checked<double> ConvertToDouble(std::string_view text) {
  return Convert<double>(text);
}

Checked<float> ConvertToFloat(std::string_view text) {
  return Convert<float>(text);
}

}  // namespace zopteran::calc
