// Texts built from the pieces a number is typed with (ASCII and full-width
// digits, points, signs, blanks, exponent letters) and from stray bytes,
// converted in both widths and compared with a second reading written here
// from scratch: a grammar over code points and the C library's strtod and
// strtof. A text must convert exactly when the grammar takes it, to the
// value the C library gives, and fail with Overflow exactly where that value
// is beyond the width's range.
#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "calc/number_conversion.h"
#include "fuzz_support.h"

namespace {

using zopteran::calc::CalcError;
using zopteran::calc::Checked;

std::string current;

}  // namespace

void zopteran::fuzz::PrintFailureContext() {
  PrintEscaped("text", current);
}

namespace {

constexpr const char* kPieces[] = {"0",
                                   "1",
                                   "2",
                                   "5",
                                   "7",
                                   "9",
                                   "\xEF\xBC\x90",
                                   "\xEF\xBC\x91",
                                   "\xEF\xBC\x95",
                                   "\xEF\xBC\x99",
                                   ".",
                                   "\xEF\xBC\x8E",
                                   "+",
                                   "-",
                                   "\xEF\xBC\x8B",
                                   "\xEF\xBC\x8D",
                                   "\xE2\x88\x92",
                                   " ",
                                   "\t",
                                   "\xE3\x80\x80",
                                   "e",
                                   "E",
                                   "\xEF\xBC\xA5",
                                   "a",
                                   "\xEF\xBD\x81",
                                   ",",
                                   "\xEF\xBC\x8C",
                                   "\n",
                                   "\xEF",
                                   "\xBC",
                                   "\xE3\x80",
                                   "inf",
                                   "nan",
                                   "x",
                                   "\xE3\x83\xBC",
                                   "" /* NUL */,
                                   "308",
                                   "39",
                                   "400",
                                   "000000000"};

// One character of the text as the second reading sees it: an ASCII stand-in
// for what may take part in a number, '?' for anything else.
char Classify(std::string_view& s) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) {
    s.remove_prefix(1);
    if (b0 == 0) return '?';
    return static_cast<char>(b0);
  }
  // A well-formed three-byte UTF-8 sequence, decoded to its code point.
  if ((b0 & 0xF0) == 0xE0 && s.size() >= 3 && (static_cast<unsigned char>(s[1]) & 0xC0) == 0x80 &&
      (static_cast<unsigned char>(s[2]) & 0xC0) == 0x80) {
    const std::uint32_t cp = ((b0 & 0x0Fu) << 12) |
                             ((static_cast<unsigned char>(s[1]) & 0x3Fu) << 6) |
                             (static_cast<unsigned char>(s[2]) & 0x3Fu);
    s.remove_prefix(3);
    if (cp >= 0xFF10 && cp <= 0xFF19) return static_cast<char>('0' + (cp - 0xFF10));
    if (cp == 0xFF0E) return '.';
    if (cp == 0xFF0B) return '+';
    if (cp == 0xFF0D || cp == 0x2212) return '-';
    if (cp == 0x3000) return ' ';
    return '?';
  }
  s.remove_prefix(1);
  return '?';
}

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

// The number the text holds in ASCII, without its blanks, or nullopt when
// the text is not one: blanks, a sign, digits with at most one point (one
// digit at least), an exponent with digits, blanks.
std::optional<std::string> Grammar(std::string_view text) {
  std::string a;
  while (!text.empty()) a.push_back(Classify(text));
  std::size_t i = 0;
  const auto blank = [&] { return i < a.size() && (a[i] == ' ' || a[i] == '\t'); };
  while (blank()) ++i;
  const std::size_t start = i;
  if (i < a.size() && (a[i] == '+' || a[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < a.size() && Digit(a[i])) ++i, ++digits;
  if (i < a.size() && a[i] == '.') {
    ++i;
    while (i < a.size() && Digit(a[i])) ++i, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (i < a.size() && (a[i] == 'e' || a[i] == 'E')) {
    ++i;
    if (i < a.size() && (a[i] == '+' || a[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < a.size() && Digit(a[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return std::nullopt;
  }
  const std::size_t end = i;
  while (blank()) ++i;
  if (i != a.size()) return std::nullopt;
  return a.substr(start, end - start);
}

template <typename T>
void Compare(const Checked<T>& got, const std::optional<std::string>& number) {
  if (!number) {
    Check(!got.ok() && got.error() == CalcError::TypeMismatch);
    return;
  }
  errno = 0;
  T want;
  if constexpr (sizeof(T) == sizeof(double)) {
    want = std::strtod(number->c_str(), nullptr);
  } else {
    want = std::strtof(number->c_str(), nullptr);
  }
  if (std::isinf(want)) {
    Check(!got.ok() && got.error() == CalcError::Overflow);
    return;
  }
  Check(got.ok());
  // Below the smallest subnormal's half the C library gives zero and so must
  // the conversion; near it both round to the same subnormal.
  Check(*got == want && std::signbit(*got) == std::signbit(want));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  current.clear();
  if (input.ConsumeBool()) {
    current = input.ConsumeRemainingBytesAsString();
  } else {
    while (input.remaining_bytes() > 0 && current.size() < 512) {
      const auto at = input.ConsumeIntegralInRange<std::size_t>(0, std::size(kPieces) - 1);
      // The empty piece stands for a NUL byte.
      if (kPieces[at][0] == '\0') {
        current.push_back('\0');
      } else {
        current += kPieces[at];
      }
    }
  }
  const std::optional<std::string> number = Grammar(current);
  Compare(zopteran::calc::ConvertToDouble(current), number);
  Compare(zopteran::calc::ConvertToFloat(current), number);
  return 0;
}
