#include "calc/phone_band.h"

#include "calc/tariff_windows.h"
#include "calc/time_window.h"

namespace zopteran::calc {

Checked<PhoneBand> ClassifyPhoneBand(float t, const TariffSettings& tariffs) {
  return ClassifyPhoneBand(t, WindowBoundsOf(DenwaShinyaWindow(tariffs)),
                           [&] { return WindowBoundsOf(DenwaYakanWindow(tariffs)); });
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
