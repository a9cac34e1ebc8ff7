#pragma once

#include <array>
#include <optional>
#include <string>

#include "calc/calc_error.h"
#include "calc/calc_inputs.h"
#include "calc/calculate_charges.h"
#include "calc/checked.h"
#include "calc/tariff_settings.h"
#include "calc/tariff_windows.h"
#include "calc/vocabulary.h"

namespace zopteran::calc {

// The calculation after its first step, split where the time of the access
// comes in. What does not depend on the time is done once, when it is made:
// both lines' access seconds, minutes texts and host units (steps 4 to 11),
// the ends of the three windows and the charge of a call unit. Each run at a
// time then does only the rest, so a day of runs costs far less than a day
// of calculations, and each gives exactly what CalculateCharges gives for
// inputs that ask for that time. It keeps a reference to `tariffs`.
class ChargeRun {
 public:
  ChargeRun(const CalcInputs& inputs, const TariffSettings& tariffs);

  // The outcome at the time of the access `t`. Never throws.
  CalcOutcome at(float t) const;

  // One bit for each window that holds t: host night, phone late night,
  // phone night; a window whose texts fail holds none. The time enters a run
  // only through these windows, so two times with the same bits give the
  // same outcome.
  unsigned windowsHolding(float t) const;
  static constexpr unsigned kHostYakanBit = 1;
  static constexpr unsigned kDenwaShinyaBit = 2;
  static constexpr unsigned kDenwaYakanBit = 4;
  static constexpr unsigned kWindowSets = 8;

  const BandWindows& windows() const { return windows_; }

 private:
  std::optional<CalcError> run(float t, CalcOutcome& outcome) const;

  const TariffSettings& tariffs_;
  PhoneClass classTei_;
  PhoneClass classKou_;
  BandWindows windows_;
  std::optional<CalcError> secondsError_;  // steps 5 and 6
  std::array<std::string, 2> minutesTexts_;
  std::optional<CalcError> hostUnitsError_;  // steps 9 and 10
  std::array<float, 2> seconds_{};
  std::array<float, 2> hostUnits_{};  // raised from 0
  Checked<double> callUnitCharge_ = CalcError::Other;
};

}  // namespace zopteran::calc
