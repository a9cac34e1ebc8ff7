#include "calc/access_time.h"

#include <cmath>

#include "calc/checked_arithmetic.h"
#include "calc/number_conversion.h"

namespace zopteran::calc {

Checked<float> AccessSeconds(std::string_view fileSize, std::int16_t unitMultiplier,
                             std::string_view tensouSokudo, std::string_view overHead) {
  const Checked<double> size = ConvertToDouble(fileSize);
  if (!size) return size.error();
  const Checked<double> bytes = CheckedProduct(*size, static_cast<double>(unitMultiplier));
  if (!bytes) return bytes.error();
  const Checked<double> speed = ConvertToDouble(tensouSokudo);
  if (!speed) return speed.error();
  const Checked<double> transfer = CheckedQuotient(*bytes, *speed);
  if (!transfer) return transfer.error();
  const Checked<double> overhead = ConvertToDouble(overHead);
  if (!overhead) return overhead.error();
  const Checked<double> seconds = CheckedSum(*transfer, *overhead);
  if (!seconds) return seconds.error();
  return NarrowToFloat(*seconds);
}

float AccessMinutes(float accessSeconds) {
  const float tenths = std::floor(accessSeconds / 6.0f);
  return tenths / 10.0f;
}

}  // namespace zopteran::calc
