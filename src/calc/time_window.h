#pragma once

#include <string_view>

#include "calc/checked.h"
#include "calc/vocabulary.h"

namespace zopteran::calc {

// hour + minute / 60 from two texts, converted hour first, summed as doubles
// and narrowed to a float. Neither part is limited: "10" and "90" give 11.5.
Checked<float> DecimalHour(std::string_view hour, std::string_view minute);

// Both ends belong to the window; a start after the end wraps past midnight,
// and a start equal to the end is an empty window, not a whole day.
bool InWindow(float t, float start, float end);

// A window's two ends as decimal hours.
struct WindowBounds {
  float start = 0;
  float end = 0;
};

// Converts the window's start, then its end.
Checked<WindowBounds> WindowBoundsOf(const TimeWindow& window);

// t against ends converted before: a window whose texts failed fails with
// their error whatever t is.
Checked<bool> InTimeWindow(float t, const Checked<WindowBounds>& bounds);

// Converts the window's start, then its end, and tests t against them.
Checked<bool> InTimeWindow(float t, const TimeWindow& window);

}  // namespace zopteran::calc
