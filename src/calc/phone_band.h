#pragma once

#include <string_view>

#include "calc/checked.h"
#include "calc/tariff_settings.h"
#include "calc/time_window.h"
#include "calc/vocabulary.h"

namespace zopteran::calc {

// Shinya inside the late-night window, else Yakan inside the night window,
// else Hiruma. A failure of the night window's texts counts only when the
// late-night window does not hold t.
Checked<PhoneBand> ClassifyPhoneBand(float t, const Checked<WindowBounds>& denwaShinya,
                                     const Checked<WindowBounds>& denwaYakan);

// The same from the two windows' texts.
Checked<PhoneBand> ClassifyPhoneBand(float t, const TariffSettings& tariffs);

// The text of the call unit length for a band and class (not converted here).
std::string_view CallUnitLengthText(PhoneBand band, PhoneClass phoneClass,
                                    const TariffSettings& tariffs);

}  // namespace zopteran::calc
