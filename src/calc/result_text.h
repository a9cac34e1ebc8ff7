#pragma once

#include <string>

namespace zopteran::calc {

// The caption of a minutes label: the float rounded to 7 significant digits,
// written as C's "%.7G" writes it in the "C" locale ("0.9", "2",
// "1.706667E+09"). Zero of either sign is "0". `minutes` must be finite.
std::string MinutesText(float minutes);

// The caption of a yen label: the same with 15 significant digits ("%.15G"),
// so "960.600036621094". `yen` must be finite.
std::string YenText(double yen);

}  // namespace zopteran::calc
