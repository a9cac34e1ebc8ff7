#include "calc/minute_range.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "row_name.h"

namespace zopteran::calc {

// Prints plain minute numbers, so failure messages here do not lean on RangeText, which is itself
// under test.
void PrintTo(const MinuteRange& r, std::ostream* os) {
  *os << r.first << "-" << r.last;
}

namespace {

std::array<bool, kMinutesPerDay> Marked(const std::vector<MinuteRange>& ranges) {
  std::array<bool, kMinutesPerDay> marked{};
  for (int m = 0; m < kMinutesPerDay; ++m) {
    for (MinuteRange r : ranges) {
      // RangeContains handles ranges past midnight, and setting a flag twice does no harm, so the
      // ranges may touch or overlap.
      if (RangeContains(r, m)) marked[static_cast<std::size_t>(m)] = true;
    }
  }
  return marked;
}

struct RangesCase {
  const char* name;
  std::vector<MinuteRange> marked;
  std::vector<MinuteRange> expected;
};

using zopteran::testing::PrintTo;

class MarkedRangesTest : public ::testing::TestWithParam<RangesCase> {};

// A stretch over midnight is reported once and ahead of later ones, but a fully marked day stays 0
// to 1439. In AllButOne only minute 600 is unmarked, so the range runs from 601 round to 599.
TEST_P(MarkedRangesTest, JoinsConsecutiveMinutes) {
  EXPECT_EQ(MarkedRanges(Marked(GetParam().marked)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Days, MarkedRangesTest,
    ::testing::Values(
        RangesCase{"Nothing", {}, {}}, RangesCase{"WholeDay", {{0, 1439}}, {{0, 1439}}},
        RangesCase{"Inside", {{180, 479}}, {{180, 479}}},
        RangesCase{"OneMinute", {{720, 720}}, {{720, 720}}},
        RangesCase{"TwoApart", {{360, 480}, {1140, 1200}}, {{360, 480}, {1140, 1200}}},
        RangesCase{"TouchingJoin", {{60, 119}, {120, 179}}, {{60, 179}}},
        // 23:00 to 06:00 is one stretch of start times, not two.
        RangesCase{"PastMidnight", {{1380, 360}}, {{1380, 360}}},
        RangesCase{"PastMidnightAndMore", {{1380, 360}, {720, 780}}, {{1380, 360}, {720, 780}}},
        RangesCase{"LastMinuteOnly", {{1439, 1439}}, {{1439, 1439}}},
        RangesCase{"FirstAndLastMinute", {{1439, 0}}, {{1439, 0}}},
        RangesCase{"AllButOne", {{601, 599}}, {{601, 599}}}),
    zopteran::testing::RowName());

// A single minute is written without a range sign. ClockText wraps values outside the day: -1 is
// 23:59, and 1501 is 61, or 01:01.
TEST(RangeTextTest, WritesClockTimes) {
  EXPECT_EQ(RangeText({180, 479}), "03:00〜07:59");
  EXPECT_EQ(RangeText({1380, 360}), "23:00〜06:00");
  EXPECT_EQ(RangeText({0, 1439}), "00:00〜23:59");
  EXPECT_EQ(RangeText({425, 425}), "07:05");
  EXPECT_EQ(ClockText(-1), "23:59");
  EXPECT_EQ(ClockText(1440 + 61), "01:01");
}

struct EndCase {
  const char* name;
  int start;
  double accessMinutes;
  int end;
  const char* text;
};

class EndMinuteTest : public ::testing::TestWithParam<EndCase> {};

// The sum is rounded down to a minute and then wrapped, also below zero: 0 - 0.5 goes to -1 and so
// to 1439. The text shows no day, so a span of many days reads like a short one.
TEST_P(EndMinuteTest, AddsAccessMinutesModuloDay) {
  const EndCase& c = GetParam();
  EXPECT_EQ(EndMinute(c.start, c.accessMinutes), c.end);
  EXPECT_EQ(DownloadSpanText(c.start, EndMinute(c.start, c.accessMinutes)), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, EndMinuteTest,
    ::testing::Values(EndCase{"Evening", 1290, 82.1, 1372, "21:30 開始 → 22:52 終了"},
                      EndCase{"PastMidnight", 1410, 82.1, 52, "23:30 開始 → 00:52 終了"},
                      EndCase{"WithinTheMinute", 600, 0.9, 600, "10:00 開始 → 10:00 終了"},
                      EndCase{"Negative", 1290, -1.7, 1288, "21:30 開始 → 21:28 終了"},
                      EndCase{"NegativeBeforeMidnight", 0, -0.5, 1439, "00:00 開始 → 23:59 終了"},
                      // 1,185,185 whole days and ten hours.
                      EndCase{"ManyDays", 0, 1.706667e9, 600, "00:00 開始 → 10:00 終了"}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::calc
