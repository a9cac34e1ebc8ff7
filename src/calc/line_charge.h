#pragma once

#include <string_view>

#include "calc/checked.h"

namespace zopteran::calc {

// Host billing units, rounded half up: Int(seconds ÷ unit length + 0.5) in
// double arithmetic, narrowed to a float. No floor at 1 here.
Checked<float> HostUnits(float accessSeconds, std::string_view hostKijyunByou);

// Fewer than half a unit is still billed as one. A negative count is left as
// it is: only an exact zero is raised.
float RaiseZeroHostUnits(float hostUnits);

// Started call units: Int(seconds ÷ unit length + 1) in float arithmetic, so
// a call of exactly n unit lengths counts n + 1.
Checked<float> CallUnits(float accessSeconds, float callUnitLength);

// The yen total of one line: the host charge as a float product, plus the
// call units times the charge of one call unit in double. The charge of a
// call unit is that of DenwaKijyunRyoukin's conversion, which may have been
// made before: its failure counts only after the call units are known.
Checked<double> LineTotal(float hostUnits, float hostRate, float accessSeconds,
                          float callUnitLength, const Checked<double>& callUnitCharge);

// The same, converting DenwaKijyunRyoukin.
Checked<double> LineTotal(float hostUnits, float hostRate, float accessSeconds,
                          float callUnitLength, std::string_view denwaKijyunRyoukin);

}  // namespace zopteran::calc
