#pragma once

#include <QString>

#include "calc/day_profile.h"

namespace zopteran::ui {

// What the day chart's cursor points at, as one line of plain text: the
// start and, per line, the end of the download and its total, as in
// "21:30 開始  低速回線 → 22:52 終了 1100 円  高速回線 → 21:52 終了 655 円".
// A line whose calculation fails at that minute reads "計算できません".
QString CursorReadout(const calc::DayProfile& profile, int minute);

// "低速回線" or "高速回線".
QString LineName(calc::LineKind line);

// Start times as a list: "03:00〜08:00、23:10".
QString RangesText(const std::vector<calc::MinuteRange>& ranges);

// The name of a line with its access minutes, as the chart's legend writes
// it: "低速回線 82.1 分", or the name alone when no run got that far.
QString LineCaption(const calc::DayProfile& profile, calc::LineKind line);

// A summary of the whole day for screen readers: per line its minutes and
// its cheapest total with the start times giving it.
QString DaySummary(const calc::DayProfile& profile);

}  // namespace zopteran::ui
