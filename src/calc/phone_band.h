#pragma once

#include <string_view>

#include "calc/checked.h"
#include "calc/tariff_settings.h"
#include "calc/time_window.h"
#include "calc/vocabulary.h"

namespace zopteran::calc {

// Shinya inside the late-night window, else Yakan inside the night window,
// else Hiruma. The night window's ends are asked of `denwaYakan` (a
// function giving a Checked<WindowBounds>) only when the late-night window
// does not hold t.
template <typename NightWindow>
Checked<PhoneBand> ClassifyPhoneBand(float t, const Checked<WindowBounds>& denwaShinya,
                                     NightWindow&& denwaYakan) {
  const Checked<bool> lateNight = InTimeWindow(t, denwaShinya);
  if (!lateNight) return lateNight.error();
  if (*lateNight) return PhoneBand::Shinya;
  const Checked<bool> night = InTimeWindow(t, denwaYakan());
  if (!night) return night.error();
  return *night ? PhoneBand::Yakan : PhoneBand::Hiruma;
}

// The same from the two windows' texts, the night window's converted only
// when the late-night window does not hold t.
Checked<PhoneBand> ClassifyPhoneBand(float t, const TariffSettings& tariffs);

// The text of the call unit length for a band and class (not converted here).
std::string_view CallUnitLengthText(PhoneBand band, PhoneClass phoneClass,
                                    const TariffSettings& tariffs);

}  // namespace zopteran::calc
