#include "calc/charge_run.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "calc/access_time.h"
#include "calc/host_band.h"
#include "calc/line_charge.h"
#include "calc/number_conversion.h"
#include "calc/phone_band.h"
#include "calc/result_text.h"
#include "calc/tariff_windows.h"

namespace zopteran::calc {
namespace {

constexpr std::size_t kTei = 0;
constexpr std::size_t kKou = 1;

PhoneClass ClassOf(bool dai1Chosen) {
  return dai1Chosen ? PhoneClass::Dai1 : PhoneClass::Dai2;
}

void Write(CalcOutcome& outcome, std::string text) {
  outcome.texts[static_cast<std::size_t>(outcome.writeCount)] = std::move(text);
  ++outcome.writeCount;
}

bool Holds(const Checked<WindowBounds>& bounds, float t) {
  const Checked<bool> inside = InTimeWindow(t, bounds);
  return inside && *inside;
}

const Checked<WindowBounds>& Kept(std::optional<Checked<WindowBounds>>& kept,
                                  const TimeWindow& window) {
  if (!kept) kept = WindowBoundsOf(window);
  return *kept;
}

}  // namespace

ChargeRun::ChargeRun(const CalcInputs& inputs, const TariffSettings& tariffs)
    : inputs_(inputs), tariffs_(tariffs) {}

const Checked<WindowBounds>& ChargeRun::hostYakan() {
  return Kept(hostYakan_, HostYakanWindow(tariffs_));
}

const Checked<WindowBounds>& ChargeRun::denwaShinya() {
  return Kept(denwaShinya_, DenwaShinyaWindow(tariffs_));
}

const Checked<WindowBounds>& ChargeRun::denwaYakan() {
  return Kept(denwaYakan_, DenwaYakanWindow(tariffs_));
}

const TimeFreeSteps& ChargeRun::timeFree() {
  if (timeFree_) return *timeFree_;
  TimeFreeSteps& steps = timeFree_.emplace();
  const std::int16_t multiplier = inputs_.UnitOption0 ? 1024 : 1;
  const Checked<float> secondsTei = AccessSeconds(
      inputs_.FileSize, multiplier, tariffs_.TeisokuTensouSokudo, tariffs_.TeisokuOverHead);
  if (!secondsTei) {
    steps.secondsError = secondsTei.error();
    return steps;
  }
  const Checked<float> secondsKou = AccessSeconds(
      inputs_.FileSize, multiplier, tariffs_.KousokuTensouSokudo, tariffs_.KousokuOverHead);
  if (!secondsKou) {
    steps.secondsError = secondsKou.error();
    return steps;
  }
  steps.seconds = {*secondsTei, *secondsKou};
  steps.minutes = {AccessMinutes(*secondsTei), AccessMinutes(*secondsKou)};

  const Checked<float> hostUnitsTei = HostUnits(*secondsTei, tariffs_.HostKijyunByou_Tei);
  if (!hostUnitsTei) {
    steps.hostUnitsError = hostUnitsTei.error();
    return steps;
  }
  const Checked<float> hostUnitsKou = HostUnits(*secondsKou, tariffs_.HostKijyunByou_Kou);
  if (!hostUnitsKou) {
    steps.hostUnitsError = hostUnitsKou.error();
    return steps;
  }
  steps.hostUnits = {RaiseZeroHostUnits(*hostUnitsTei), RaiseZeroHostUnits(*hostUnitsKou)};
  return steps;
}

const Checked<double>& ChargeRun::callUnitCharge() {
  if (!callUnitCharge_) callUnitCharge_ = ConvertToDouble(tariffs_.DenwaKijyunRyoukin);
  return *callUnitCharge_;
}

// The steps in their fixed order. Each result is written as soon as it is
// known; the first failure ends the run with whatever was written so far.
std::optional<CalcError> ChargeRun::run(float t, CalcOutcome& outcome) {
  const Checked<HostBand> hostBand = ClassifyHostBand(t, hostYakan());
  if (!hostBand) return hostBand.error();
  const Checked<float> rateTei =
      ConvertToFloat(HostRateText(*hostBand, LineKind::Teisoku, tariffs_));
  if (!rateTei) return rateTei.error();
  const Checked<float> rateKou =
      ConvertToFloat(HostRateText(*hostBand, LineKind::Kousoku, tariffs_));
  if (!rateKou) return rateKou.error();

  const Checked<PhoneBand> phoneBand = ClassifyPhoneBand(
      t, denwaShinya(), [this]() -> const auto& { return denwaYakan(); });
  if (!phoneBand) return phoneBand.error();
  const Checked<float> callTei =
      ConvertToFloat(CallUnitLengthText(*phoneBand, ClassOf(inputs_.TeisokuTelOption0), tariffs_));
  if (!callTei) return callTei.error();
  const Checked<float> callKou =
      ConvertToFloat(CallUnitLengthText(*phoneBand, ClassOf(inputs_.KousokuTelOption0), tariffs_));
  if (!callKou) return callKou.error();

  const TimeFreeSteps& steps = timeFree();
  if (steps.secondsError) return steps.secondsError;
  Write(outcome, MinutesText(steps.minutes[kTei]));
  Write(outcome, MinutesText(steps.minutes[kKou]));
  if (steps.hostUnitsError) return steps.hostUnitsError;

  const Checked<double> totalTei =
      LineTotal(steps.hostUnits[kTei], *rateTei, steps.seconds[kTei], *callTei, callUnitCharge());
  if (!totalTei) return totalTei.error();
  Write(outcome, YenText(*totalTei));

  const Checked<double> totalKou =
      LineTotal(steps.hostUnits[kKou], *rateKou, steps.seconds[kKou], *callKou, callUnitCharge());
  if (!totalKou) return totalKou.error();
  Write(outcome, YenText(*totalKou));
  return std::nullopt;
}

CalcOutcome ChargeRun::at(float t) {
  CalcOutcome outcome;
  try {
    outcome.error = run(t, outcome);
  } catch (...) {
    // Only a failed allocation (a result text, the copy of a full-width
    // text) can get here; the caller must still get a normal return with a
    // message to show.
    outcome.error = CalcError::Other;
  }
  return outcome;
}

unsigned ChargeRun::windowsHolding(float t) {
  return (Holds(hostYakan(), t) ? kHostYakanBit : 0u) |
         (Holds(denwaShinya(), t) ? kDenwaShinyaBit : 0u) |
         (Holds(denwaYakan(), t) ? kDenwaYakanBit : 0u);
}

}  // namespace zopteran::calc
