#include "calc/host_band.h"

#include "calc/tariff_windows.h"
#include "calc/time_window.h"

namespace zopteran::calc {

Checked<HostBand> ClassifyHostBand(float t, const Checked<WindowBounds>& hostYakan) {
  const Checked<bool> night = InTimeWindow(t, hostYakan);
  if (!night) return night.error();
  return *night ? HostBand::Yakan : HostBand::Hiruma;
}

Checked<HostBand> ClassifyHostBand(float t, const TariffSettings& tariffs) {
  return ClassifyHostBand(t, WindowBoundsOf(HostYakanWindow(tariffs)));
}

std::string_view HostRateText(HostBand band, LineKind line, const TariffSettings& tariffs) {
  const bool night = band == HostBand::Yakan;
  if (line == LineKind::Teisoku) {
    return night ? tariffs.TeisokuYakanRyoukin : tariffs.TeisokuHirumaRyoukin;
  }
  return night ? tariffs.KousokuYakanRyoukin : tariffs.KousokuHirumaRyoukin;
}

}  // namespace zopteran::calc
