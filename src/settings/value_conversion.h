#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zopteran::settings {

// An option button's state as the file holds it.
std::string_view OptionText(bool chosen);

// The Boolean conversion: "True" or "False" in any letter case, or a decimal
// number (0 is off, any other number on), blanks around either ignored.
// Anything else, an empty text included, fails (nullopt).
std::optional<bool> ToBoolean(std::string_view text);

// The leading-number conversion: blanks skipped, then an optional sign,
// digits, an optional decimal point with digits and an optional exponent;
// reading stops at the first character that cannot continue the number, and a
// text without a leading number gives 0. Fails only for a number beyond the
// range of a 64-bit float.
std::optional<double> LeadingNumber(std::string_view text);

// A stored window edge: the leading number narrowed to the 32-bit float the
// window keeps. A number beyond the range of a 32-bit float fails.
std::optional<float> ToPosition(std::string_view text);

// A window edge as the file holds it: a whole number of twips as a plain
// integer, otherwise a decimal with at most 7 significant digits.
std::string PositionText(float twips);

}  // namespace zopteran::settings
