#include "calc/phone_band.h"

#include "calc/tariff_windows.h"
#include "calc/time_window.h"

namespace zopteran::calc {

Checked<PhoneBand> ClassifyPhoneBand(float t, const Checked<WindowBounds>& denwaShinya,
                                     const Checked<WindowBounds>& denwaYakan) {
  const Checked<bool> lateNight = InTimeWindow(t, denwaShinya);
  if (!lateNight) return lateNight.error();
  if (*lateNight) return PhoneBand::Shinya;
  const Checked<bool> night = InTimeWindow(t, denwaYakan);
  if (!night) return night.error();
  return *night ? PhoneBand::Yakan : PhoneBand::Hiruma;
}

Checked<PhoneBand> ClassifyPhoneBand(float t, const TariffSettings& tariffs) {
  return ClassifyPhoneBand(t, WindowBoundsOf(DenwaShinyaWindow(tariffs)),
                           WindowBoundsOf(DenwaYakanWindow(tariffs)));
}

std::string_view CallUnitLengthText(PhoneBand band, PhoneClass phoneClass,
                                    const TariffSettings& tariffs) {
  const bool dai1 = phoneClass == PhoneClass::Dai1;
  switch (band) {
    case PhoneBand::Shinya:
      return dai1 ? tariffs.DenwaShinyaDai1 : tariffs.DenwaShinyaDai2;
    case PhoneBand::Yakan:
      return dai1 ? tariffs.DenwaYakanDai1 : tariffs.DenwaYakanDai2;
    case PhoneBand::Hiruma:
      break;
  }
  return dai1 ? tariffs.DenwaHirumaDai1 : tariffs.DenwaHirumaDai2;
}

}  // namespace zopteran::calc
