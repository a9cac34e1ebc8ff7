#include "calc/charge_run.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "calc/access_time.h"
#include "calc/host_band.h"
#include "calc/line_charge.h"
#include "calc/number_conversion.h"
#include "calc/phone_band.h"
#include "calc/result_text.h"
#include "calc/time_window.h"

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

}  // namespace

// Steps 4 to 11 in their order, each line's failure kept for the step it
// stops at: a run reports it only after its own time's steps have passed.
ChargeRun::ChargeRun(const CalcInputs& in, const TariffSettings& tariffs)
    : tariffs_(tariffs),
      classTei_(ClassOf(in.TeisokuTelOption0)),
      classKou_(ClassOf(in.KousokuTelOption0)),
      windows_(BandWindowsOf(tariffs)),
      callUnitCharge_(ConvertToDouble(tariffs.DenwaKijyunRyoukin)) {
  const std::int16_t multiplier = in.UnitOption0 ? 1024 : 1;
  const Checked<float> secondsTei =
      AccessSeconds(in.FileSize, multiplier, tariffs.TeisokuTensouSokudo, tariffs.TeisokuOverHead);
  if (!secondsTei) {
    secondsError_ = secondsTei.error();
    return;
  }
  const Checked<float> secondsKou =
      AccessSeconds(in.FileSize, multiplier, tariffs.KousokuTensouSokudo, tariffs.KousokuOverHead);
  if (!secondsKou) {
    secondsError_ = secondsKou.error();
    return;
  }
  seconds_ = {*secondsTei, *secondsKou};
  minutesTexts_ = {MinutesText(AccessMinutes(*secondsTei)),
                   MinutesText(AccessMinutes(*secondsKou))};

  const Checked<float> hostUnitsTei = HostUnits(*secondsTei, tariffs.HostKijyunByou_Tei);
  if (!hostUnitsTei) {
    hostUnitsError_ = hostUnitsTei.error();
    return;
  }
  const Checked<float> hostUnitsKou = HostUnits(*secondsKou, tariffs.HostKijyunByou_Kou);
  if (!hostUnitsKou) {
    hostUnitsError_ = hostUnitsKou.error();
    return;
  }
  hostUnits_ = {RaiseZeroHostUnits(*hostUnitsTei), RaiseZeroHostUnits(*hostUnitsKou)};
}

// The steps in their fixed order. Each result is written as soon as it is
// known; the first failure ends the run with whatever was written so far.
std::optional<CalcError> ChargeRun::run(float t, CalcOutcome& outcome) const {
  const Checked<HostBand> hostBand = ClassifyHostBand(t, windows_.hostYakan);
  if (!hostBand) return hostBand.error();
  const Checked<float> rateTei =
      ConvertToFloat(HostRateText(*hostBand, LineKind::Teisoku, tariffs_));
  if (!rateTei) return rateTei.error();
  const Checked<float> rateKou =
      ConvertToFloat(HostRateText(*hostBand, LineKind::Kousoku, tariffs_));
  if (!rateKou) return rateKou.error();

  const Checked<PhoneBand> phoneBand =
      ClassifyPhoneBand(t, windows_.denwaShinya, windows_.denwaYakan);
  if (!phoneBand) return phoneBand.error();
  const Checked<float> callTei =
      ConvertToFloat(CallUnitLengthText(*phoneBand, classTei_, tariffs_));
  if (!callTei) return callTei.error();
  const Checked<float> callKou =
      ConvertToFloat(CallUnitLengthText(*phoneBand, classKou_, tariffs_));
  if (!callKou) return callKou.error();

  if (secondsError_) return secondsError_;
  Write(outcome, minutesTexts_[kTei]);
  Write(outcome, minutesTexts_[kKou]);
  if (hostUnitsError_) return hostUnitsError_;

  const Checked<double> totalTei =
      LineTotal(hostUnits_[kTei], *rateTei, seconds_[kTei], *callTei, callUnitCharge_);
  if (!totalTei) return totalTei.error();
  Write(outcome, YenText(*totalTei));

  const Checked<double> totalKou =
      LineTotal(hostUnits_[kKou], *rateKou, seconds_[kKou], *callKou, callUnitCharge_);
  if (!totalKou) return totalKou.error();
  Write(outcome, YenText(*totalKou));
  return std::nullopt;
}

CalcOutcome ChargeRun::at(float t) const {
  CalcOutcome outcome;
  try {
    outcome.error = run(t, outcome);
  } catch (...) {
    // Only a failed allocation of a result text can get here; the caller
    // must still get a normal return with a message to show.
    outcome.error = CalcError::Other;
  }
  return outcome;
}

unsigned ChargeRun::windowsHolding(float t) const {
  return (Holds(windows_.hostYakan, t) ? kHostYakanBit : 0u) |
         (Holds(windows_.denwaShinya, t) ? kDenwaShinyaBit : 0u) |
         (Holds(windows_.denwaYakan, t) ? kDenwaYakanBit : 0u);
}

}  // namespace zopteran::calc
