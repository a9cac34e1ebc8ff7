#include "calc/minute_range.h"

#include <cmath>
#include <cstddef>

namespace zopteran::calc {
namespace {

int WrapToDay(long long minute) {
  const long long wrapped = minute % kMinutesPerDay;
  return static_cast<int>(wrapped < 0 ? wrapped + kMinutesPerDay : wrapped);
}

}  // namespace

bool RangeContains(MinuteRange range, int minute) {
  if (range.first <= range.last) return range.first <= minute && minute <= range.last;
  return minute >= range.first || minute <= range.last;
}

std::string TwoDigits(int n) {
  return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

std::string ClockText(int minute) {
  const int m = WrapToDay(minute);
  return TwoDigits(m / 60) + ":" + TwoDigits(m % 60);
}

std::string RangeText(MinuteRange range) {
  if (range.first == range.last) return ClockText(range.first);
  return ClockText(range.first) + "〜" + ClockText(range.last);
}

std::string DownloadSpanText(int startMinute, int endMinute) {
  return ClockText(startMinute) + " 開始 → " + ClockText(endMinute) + " 終了";
}

std::vector<MinuteRange> MarkedRanges(const std::array<bool, kMinutesPerDay>& marked) {
  std::vector<MinuteRange> ranges;
  for (int m = 0; m < kMinutesPerDay; ++m) {
    if (!marked[static_cast<std::size_t>(m)]) continue;
    if (!ranges.empty() && ranges.back().last == m - 1) {
      ranges.back().last = m;
    } else {
      ranges.push_back({m, m});
    }
  }
  if (ranges.size() > 1 && ranges.front().first == 0 && ranges.back().last == kMinutesPerDay - 1) {
    ranges.front().first = ranges.back().first;
    ranges.pop_back();
  }
  return ranges;
}

int EndMinute(int startMinute, double accessMinutes) {
  const double end = std::floor(static_cast<double>(startMinute) + accessMinutes);
  return WrapToDay(static_cast<long long>(std::fmod(end, kMinutesPerDay)));
}

}  // namespace zopteran::calc
