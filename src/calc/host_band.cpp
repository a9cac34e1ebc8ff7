#include "calc/host_band.h"

#include "calc/tariff_windows.h"
#include "calc/time_window.h"

namespace zopteran::calc {

Checked<HostBand> ClassifyHostBand(float t, const TariffSettings& tariffs) {
  const Checked<bool> night = InTimeWindow(t, HostYakanWindow(tariffs));
  if (!night) return night.error();
  return *night ? HostBand::Yakan : HostBand::Hiruma;
}

std::string_view HostRateText(HostBand band, LineKind line, const TariffSettings& tariffs) {
  const bool night = band == HostBand::Yakan;
  if (line == LineKind::Teisoku) {
    return night ? tariffs.TeisokuYakanRyoukin : tariffs.TeisokuHirumaRyoukin;
  }
  return night ? tariffs.KousokuYakanRyoukin : tariffs.KousokuHirumaRyoukin;
}

}  // namespace zopteran::calc
