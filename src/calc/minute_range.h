#pragma once

#include <array>
#include <string>
#include <vector>

namespace zopteran::calc {

inline constexpr int kMinutesPerDay = 24 * 60;

// The start minutes from `first` to `last` of one day, both included. A range
// whose first minute comes after its last runs past midnight: {1380, 479} is
// 23:00 to 07:59.
struct MinuteRange {
  int first = 0;
  int last = 0;

  bool operator==(const MinuteRange&) const = default;
};

bool RangeContains(MinuteRange range, int minute);

// "07" for 7: a number from 0 to 99 as two digits.
std::string TwoDigits(int n);

// "07:05" for minute 425. Any whole number is taken modulo the day.
std::string ClockText(int minute);

// "03:00〜07:59"; a range of a single minute is that minute alone.
std::string RangeText(MinuteRange range);

// "21:30 開始 → 22:52 終了".
std::string DownloadSpanText(int startMinute, int endMinute);

// The marked minutes as ranges of consecutive minutes in the order of the
// day. A run that ends at 23:59 and one that starts at 00:00 are one range
// past midnight, since the day repeats; a day marked throughout is the one
// range 00:00〜23:59.
std::vector<MinuteRange> MarkedRanges(const std::array<bool, kMinutesPerDay>& marked);

// The minute of the day at which a download of `accessMinutes` that starts at
// `startMinute` ends: the sum cut down to a whole minute, modulo the day.
// `accessMinutes` must be finite; a negative one ends before the start.
int EndMinute(int startMinute, double accessMinutes);

}  // namespace zopteran::calc
