#include "calc/line_charge.h"

#include <cmath>

#include "calc/checked_arithmetic.h"
#include "calc/number_conversion.h"

namespace zopteran::calc {

Checked<float> HostUnits(float accessSeconds, std::string_view hostKijyunByou) {
  const Checked<double> unitLength = ConvertToDouble(hostKijyunByou);
  if (!unitLength) return unitLength.error();
  const Checked<double> units = CheckedQuotient(static_cast<double>(accessSeconds), *unitLength);
  if (!units) return units.error();
  const Checked<double> halfUp = CheckedSum(*units, 0.5);
  if (!halfUp) return halfUp.error();
  return NarrowToFloat(std::floor(*halfUp));
}

float RaiseZeroHostUnits(float hostUnits) {
  return hostUnits == 0.0f ? 1.0f : hostUnits;
}

Checked<float> CallUnits(float accessSeconds, float callUnitLength) {
  const Checked<float> units = CheckedQuotient(accessSeconds, callUnitLength);
  if (!units) return units.error();
  const Checked<float> started = CheckedSum(*units, 1.0f);
  if (!started) return started.error();
  return std::floor(*started);
}

Checked<double> LineTotal(float hostUnits, float hostRate, float accessSeconds,
                          float callUnitLength, const Checked<double>& callUnitCharge) {
  // Rounded to a float on purpose: the yen total shows the 32-bit product.
  const Checked<float> hostCharge = CheckedProduct(hostUnits, hostRate);
  if (!hostCharge) return hostCharge.error();
  const Checked<float> callUnits = CallUnits(accessSeconds, callUnitLength);
  if (!callUnits) return callUnits.error();
  if (!callUnitCharge) return callUnitCharge.error();
  const Checked<double> phoneCharge =
      CheckedProduct(static_cast<double>(*callUnits), *callUnitCharge);
  if (!phoneCharge) return phoneCharge.error();
  return CheckedSum(static_cast<double>(*hostCharge), *phoneCharge);
}

Checked<double> LineTotal(float hostUnits, float hostRate, float accessSeconds,
                          float callUnitLength, std::string_view denwaKijyunRyoukin) {
  return LineTotal(hostUnits, hostRate, accessSeconds, callUnitLength,
                   ConvertToDouble(denwaKijyunRyoukin));
}

}  // namespace zopteran::calc
