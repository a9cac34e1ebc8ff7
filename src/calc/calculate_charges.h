#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "calc/calc_error.h"
#include "calc/calc_inputs.h"
#include "calc/checked.h"
#include "calc/tariff_settings.h"

namespace zopteran::calc {

// The four results by their labels, in the order a calculation writes them.
enum ResultPlace : std::size_t { kJikanTei, kJikanKou, kMoneyTei, kMoneyKou, kResultCount };

// What one calculation produced: the first `writeCount` entries of `texts`
// are the new captions of the labels JikanTei, JikanKou, MoneyTei, MoneyKou
// (in that order), and `error` is set when the run stopped before the rest.
// The caller writes the texts to the labels in order, then shows the message.
struct CalcOutcome {
  std::array<std::string, kResultCount> texts;
  int writeCount = 0;
  std::optional<CalcError> error;

  bool complete() const { return !error.has_value(); }
};

// The first step: the time of the access from the clock labels when "現  在"
// is chosen, else from the typed time.
Checked<float> TimeOfAccess(const CalcInputs& inputs);

// One run of the line charge calculation on a snapshot of the inputs and
// tariffs. Never throws.
CalcOutcome CalculateCharges(const CalcInputs& inputs, const TariffSettings& tariffs);

}  // namespace zopteran::calc
