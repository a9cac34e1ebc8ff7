#pragma once

#include <string_view>

#include "calc/checked.h"

namespace zopteran::calc {

// The conversion of a field's text into a number, in the two widths the
// calculation uses. Accepted: blanks (space, tab) around an optional sign and
// a decimal number with at most one full stop, optionally followed by an
// exponent ("1E3", "2.5e-1"). The full-width digits, full stop and signs
// that a Japanese input method gives (and the minus sign U+2212) count as
// their ASCII characters, the ideographic space as a blank, in any mix with
// ASCII: "１０００", "－１．５", "\u3000６０". The text itself is never
// changed. Anything else is TypeMismatch; a number beyond
// the width's range is Overflow. A number too small for the width becomes
// zero (keeping its sign) or a subnormal, without failing: such a value
// cannot mislead any later step more than a typed zero would.
Checked<double> ConvertToDouble(std::string_view text);

// Rounds the decimal text straight to the nearest float. Going through a
// double first could round twice and land one float away.
Checked<float> ConvertToFloat(std::string_view text);

}  // namespace zopteran::calc
