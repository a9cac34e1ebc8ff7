#include "calc/calculate_charges.h"

#include <cstdint>
#include <optional>
#include <string>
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

PhoneClass ClassOf(bool dai1Chosen) {
  return dai1Chosen ? PhoneClass::Dai1 : PhoneClass::Dai2;
}

void Write(CalcOutcome& outcome, std::string text) {
  outcome.texts[static_cast<std::size_t>(outcome.writeCount)] = std::move(text);
  ++outcome.writeCount;
}

// The steps in their fixed order. Each result is written as soon as it is
// known; the first failure ends the run with whatever was written so far.
std::optional<CalcError> Run(const CalcInputs& in, const TariffSettings& tariffs,
                             CalcOutcome& outcome) {
  const Checked<float> t =
      in.JikokuOption0 ? DecimalHour(in.TimeH, in.TimeM) : DecimalHour(in.DefTimeJi, in.DefTimeFun);
  if (!t) return t.error();

  const Checked<HostBand> hostBand = ClassifyHostBand(*t, tariffs);
  if (!hostBand) return hostBand.error();
  const Checked<float> rateTei =
      ConvertToFloat(HostRateText(*hostBand, LineKind::Teisoku, tariffs));
  if (!rateTei) return rateTei.error();
  const Checked<float> rateKou =
      ConvertToFloat(HostRateText(*hostBand, LineKind::Kousoku, tariffs));
  if (!rateKou) return rateKou.error();

  const Checked<PhoneBand> phoneBand = ClassifyPhoneBand(*t, tariffs);
  if (!phoneBand) return phoneBand.error();
  const Checked<float> callTei =
      ConvertToFloat(CallUnitLengthText(*phoneBand, ClassOf(in.TeisokuTelOption0), tariffs));
  if (!callTei) return callTei.error();
  const Checked<float> callKou =
      ConvertToFloat(CallUnitLengthText(*phoneBand, ClassOf(in.KousokuTelOption0), tariffs));
  if (!callKou) return callKou.error();

  const std::int16_t multiplier = in.UnitOption0 ? 1024 : 1;
  const Checked<float> secondsTei =
      AccessSeconds(in.FileSize, multiplier, tariffs.TeisokuTensouSokudo, tariffs.TeisokuOverHead);
  if (!secondsTei) return secondsTei.error();
  const Checked<float> secondsKou =
      AccessSeconds(in.FileSize, multiplier, tariffs.KousokuTensouSokudo, tariffs.KousokuOverHead);
  if (!secondsKou) return secondsKou.error();

  Write(outcome, MinutesText(AccessMinutes(*secondsTei)));
  Write(outcome, MinutesText(AccessMinutes(*secondsKou)));

  const Checked<float> hostUnitsTei = HostUnits(*secondsTei, tariffs.HostKijyunByou_Tei);
  if (!hostUnitsTei) return hostUnitsTei.error();
  const Checked<float> hostUnitsKou = HostUnits(*secondsKou, tariffs.HostKijyunByou_Kou);
  if (!hostUnitsKou) return hostUnitsKou.error();
  const float billedTei = RaiseZeroHostUnits(*hostUnitsTei);
  const float billedKou = RaiseZeroHostUnits(*hostUnitsKou);

  const Checked<double> totalTei =
      LineTotal(billedTei, *rateTei, *secondsTei, *callTei, tariffs.DenwaKijyunRyoukin);
  if (!totalTei) return totalTei.error();
  Write(outcome, YenText(*totalTei));

  const Checked<double> totalKou =
      LineTotal(billedKou, *rateKou, *secondsKou, *callKou, tariffs.DenwaKijyunRyoukin);
  if (!totalKou) return totalKou.error();
  Write(outcome, YenText(*totalKou));
  return std::nullopt;
}

}  // namespace

CalcOutcome CalculateCharges(const CalcInputs& inputs, const TariffSettings& tariffs) {
  CalcOutcome outcome;
  try {
    outcome.error = Run(inputs, tariffs, outcome);
  } catch (...) {
    // Only a failed allocation of a result text can get here; the caller
    // must still get a normal return with a message to show.
    outcome.error = CalcError::Other;
  }
  return outcome;
}

}  // namespace zopteran::calc
