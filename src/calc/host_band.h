#pragma once

#include <string_view>

#include "calc/checked.h"
#include "calc/tariff_settings.h"
#include "calc/time_window.h"
#include "calc/vocabulary.h"

namespace zopteran::calc {

// Yakan inside the host night window, Hiruma elsewhere.
Checked<HostBand> ClassifyHostBand(float t, const Checked<WindowBounds>& hostYakan);

// The same, converting only the window's four texts.
Checked<HostBand> ClassifyHostBand(float t, const TariffSettings& tariffs);

// The text of the host rate a line pays in a band (not converted here).
std::string_view HostRateText(HostBand band, LineKind line, const TariffSettings& tariffs);

}  // namespace zopteran::calc
