#pragma once

#include <array>
#include <optional>

#include "calc/calc_error.h"
#include "calc/calc_inputs.h"
#include "calc/calculate_charges.h"
#include "calc/checked.h"
#include "calc/tariff_settings.h"
#include "calc/time_window.h"

namespace zopteran::calc {

// Steps 4 to 11 of a calculation, each line's failure kept for the step it
// stops at.
struct TimeFreeSteps {
  std::optional<CalcError> secondsError;  // steps 5 and 6: nothing written
  std::array<float, 2> minutes{};
  std::optional<CalcError> hostUnitsError;  // steps 9 and 10: the minutes written
  std::array<float, 2> seconds{};
  std::array<float, 2> hostUnits{};  // raised from 0
};

// The calculation after its first step, for any number of times of the
// access. What does not depend on the time is done when a run first needs
// it and kept for the runs after: the ends of each window, both lines'
// access seconds, minutes and host units (steps 4 to 11), the charge of a
// call unit. So one run does what a calculation does, a day of runs far
// less than a day of calculations, and each run gives exactly what
// CalculateCharges gives for inputs that ask for its time. It keeps
// references to `inputs` and `tariffs`.
class ChargeRun {
 public:
  ChargeRun(const CalcInputs& inputs, const TariffSettings& tariffs);

  // The outcome at the time of the access `t`. Never throws.
  CalcOutcome at(float t);

  // One bit for each window that holds t; a window whose texts fail holds
  // none. The time enters a run only through these windows, so two times
  // with the same bits give the same outcome.
  unsigned windowsHolding(float t);
  static constexpr unsigned kHostYakanBit = 1;
  static constexpr unsigned kDenwaShinyaBit = 2;
  static constexpr unsigned kDenwaYakanBit = 4;
  static constexpr unsigned kWindowSets = 8;

  // The ends of each window, each converted start first, then end.
  const Checked<WindowBounds>& hostYakan();
  const Checked<WindowBounds>& denwaShinya();
  const Checked<WindowBounds>& denwaYakan();

 private:
  std::optional<CalcError> run(float t, CalcOutcome& outcome);
  const TimeFreeSteps& timeFree();
  const Checked<double>& callUnitCharge();

  const CalcInputs& inputs_;
  const TariffSettings& tariffs_;
  std::optional<Checked<WindowBounds>> hostYakan_;
  std::optional<Checked<WindowBounds>> denwaShinya_;
  std::optional<Checked<WindowBounds>> denwaYakan_;
  std::optional<TimeFreeSteps> timeFree_;
  std::optional<Checked<double>> callUnitCharge_;
};

}  // namespace zopteran::calc
