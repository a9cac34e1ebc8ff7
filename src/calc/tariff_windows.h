#pragma once

#include "calc/tariff_settings.h"
#include "calc/vocabulary.h"

namespace zopteran::calc {

// The three time windows as views of their four fields each. The views point
// into `tariffs` and are valid as long as it is.
TimeWindow HostYakanWindow(const TariffSettings& tariffs);
TimeWindow DenwaShinyaWindow(const TariffSettings& tariffs);
TimeWindow DenwaYakanWindow(const TariffSettings& tariffs);

}  // namespace zopteran::calc
