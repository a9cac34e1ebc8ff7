#include "calc/time_window.h"

#include "calc/checked_arithmetic.h"
#include "calc/number_conversion.h"

namespace zopteran::calc {

Checked<float> DecimalHour(std::string_view hour, std::string_view minute) {
  const Checked<double> h = ConvertToDouble(hour);
  if (!h) return h.error();
  const Checked<double> m = ConvertToDouble(minute);
  if (!m) return m.error();
  const Checked<double> fraction = CheckedQuotient(*m, 60.0);
  if (!fraction) return fraction.error();
  const Checked<double> sum = CheckedSum(*h, *fraction);
  if (!sum) return sum.error();
  return NarrowToFloat(*sum);
}

bool InWindow(float t, float start, float end) {
  if (start > end) return t >= start || t <= end;
  if (start < end) return start <= t && t <= end;
  return false;
}

Checked<WindowBounds> WindowBoundsOf(const TimeWindow& window) {
  const Checked<float> start = DecimalHour(window.KaishiJi, window.KaishiFun);
  if (!start) return start.error();
  const Checked<float> end = DecimalHour(window.SyuuryouJi, window.SyuuryouFun);
  if (!end) return end.error();
  return WindowBounds{.start = *start, .end = *end};
}

Checked<bool> InTimeWindow(float t, const Checked<WindowBounds>& bounds) {
  if (!bounds) return bounds.error();
  return InWindow(t, (*bounds).start, (*bounds).end);
}

Checked<bool> InTimeWindow(float t, const TimeWindow& window) {
  return InTimeWindow(t, WindowBoundsOf(window));
}

}  // namespace zopteran::calc
