#pragma once

#include <cstdint>
#include <string_view>

#include "calc/checked.h"

namespace zopteran::calc {

// Seconds one line needs for the file: size × multiplier ÷ speed + overhead
// in double arithmetic, narrowed to a float. Each text is converted only when
// the formula reaches it, so a division by a zero speed fails before a bad
// overhead is looked at.
Checked<float> AccessSeconds(std::string_view fileSize, std::int16_t unitMultiplier,
                             std::string_view tensouSokudo, std::string_view overHead);

// The minutes shown for the access, cut down (not rounded) to tenths, every
// step in float arithmetic.
float AccessMinutes(float accessSeconds);

}  // namespace zopteran::calc
