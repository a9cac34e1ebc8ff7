#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "calc/day_profile.h"

namespace zopteran::ui {

// Every text of the day view, in one table, so that its wording reads as one
// voice and changes in one place. %1, %2 … are filled in the order of the
// example beside each row. Yen and minutes are written as the main window's
// labels write them, the unit right after the number ("866円", "82.1分").
struct DayWords {
  const char* title = "時刻別の料金";
  const char* copyHourlyTable = "1時間ごとの表をコピー(&C)";
  const char* notYetCalculated = "まだ計算していません。";

  const char* teisoku = "低速回線";
  const char* kousoku = "高速回線";
  const char* hostYakan = "ホスト夜間";
  const char* denwaYakan = "電話夜間";
  const char* denwaShinya = "電話深夜";
  const char* windowUnreadable = "時刻の設定を読み取れません";
  const char* marker = "アクセス予定時刻";
  const char* legend = "%1（%2）";  // "低速回線（82.1分）"

  const char* yen = "%1円";           // "866円"
  const char* minutes = "%1分";       // "82.1分"
  const char* hour = "%1時";          // "3時", the time axis
  const char* rangeSeparator = "、";  // "03:00〜08:00、23:10"

  // Where a download ends, counted from the day it starts.
  const char* sameDay = "%1";            // "22:52"
  const char* nextDay = "翌 %1";         // "翌 01:21"
  const char* daysLater = "%1日後 %2";   // "3日後 05:10"
  const char* dayBefore = "前日 %1";     // "前日 23:50", for a negative access time
  const char* daysBefore = "%1日前 %2";  // "2日前 23:50"

  // The cursor's line: "23:59 に開始すると、低速回線は 翌 01:21 終了で 1030円、高速回線は
  // 翌 00:21 終了で 635円".
  const char* readout = "%1 に開始すると、%2、%3";
  const char* readoutLine = "%1は %2 終了で %3";  // "低速回線は 翌 01:21 終了で 1030円"
  const char* readoutNoTotal = "%1は %2 終了、料金は計算できません";  // the total failed
  const char* readoutNothing = "%1は計算できません";                  // not even the minutes

  // A line's cheapest starts: "低速回線は 03:00〜08:00 に開始すると最安の 866円（14:30 に
  // 開始するより 234円安い）".
  const char* cheapest = "%1は %2 に開始すると最安の %3";
  const char* cheapestAllDay =
      "%1はどの時刻に開始しても %2";  // "低速回線はどの時刻に開始しても 866円"
  const char* noCheapest = "%1はどの時刻に開始しても計算できません";
  const char* saving = "（%1 に開始するより %2安い）";  // against the cursor's minute
  const char* markedIsCheapest = "（%1 に開始しても最安）";
  const char* markedFails = "（%1 に開始すると計算できません）";

  // A line whose day means no cost a download could have: its totals are
  // shown as calculated, and no cheapest start is named among them.
  // "低速回線はアクセス時間が負になる設定です。この回線の料金には意味がありません"
  const char* negativeMinutes =
      "%1はアクセス時間が負になる設定です。この回線の料金には意味がありません";
  // "低速回線は 19:00〜22:59 に開始すると料金が負になる設定です。…"
  const char* negativeTotal =
      "%1は %2 に開始すると料金が負になる設定です。この回線の料金には意味がありません";
  const char* negativeTotalAllDay =
      "%1はどの時刻に開始しても料金が負になる設定です。この回線の料金には意味がありません";

  // "低速回線は 08:01〜18:59 に開始すると計算できません。未入力の項目があるなど、設定に
  // 誤りがあります。"
  const char* gap = "%1は %2 に開始すると計算できません。%3";
  // In the chart's place when no start computes: "どの時刻に開始しても計算できません。" and
  // the message.
  const char* nothingComputes = "どの時刻に開始しても計算できません。%1";

  // For screen readers: both cheapest lines, then
  // "アクセス時間は低速回線 82.1分、高速回線 22.9分。".
  const char* sentence = "%1。";
  const char* accessTimes = "アクセス時間は%1 %2、%3 %4。";
};

inline constexpr DayWords kDayWords;

// A row of kDayWords as a QString.
inline QString Words(const char* row) {
  return QString::fromUtf8(row);
}

// "低速回線" or "高速回線".
QString LineName(calc::LineKind line);

// "ホスト夜間", "電話夜間" or "電話深夜".
QString WindowName(calc::DayWindow window);

// A number of yen as the main window writes it, with its unit: "866円",
// "960.600036621094円"; or a money label's text with the unit.
QString Yen(double yen);
QString Yen(const std::string& labelText);

// "3時".
QString HourText(int hour);

// Where a download ends: the minute of the day, "翌 " before it past
// midnight, and so on (DayWords).
QString EndText(int minute, double daysAfterStart);

// Start times as a list: "03:00〜08:00、23:10".
QString RangesText(const std::vector<calc::MinuteRange>& ranges);

// What the day chart's cursor points at, as one line: the start and, per
// line, the end of the download and its total (DayWords::readout).
QString CursorReadout(const calc::DayProfile& profile, int minute);

// The name of a line with its access minutes, as the chart's legend writes
// it: "低速回線（82.1分）", or the name alone when no run got that far.
QString LineCaption(const calc::DayProfile& profile, calc::LineKind line);

// Why a line's totals are no cost a download could have.
enum class Meaningless {
  NegativeMinutes,  // it would end before it starts
  NegativeTotals,   // at one start or more
};
// None when every total of the line that computes is zero or more and its
// access time is too.
std::optional<Meaningless> MeaninglessLine(const calc::DayProfile& profile, calc::LineKind line);

// A line's cheapest total and the start times giving it, and, against a
// start at `against` (the cursor's minute), what starting then costs more.
// A meaningless line (MeaninglessLine) names no cheapest start: it says why
// its totals mean nothing instead.
QString CheapestText(const calc::DayProfile& profile, calc::LineKind line,
                     std::optional<int> against);

// The starts that do not compute, one row per line and failure class, "\n"
// apart; empty when every start computes.
QString GapsText(const calc::DayProfile& profile);

// What stands in the chart's place when no start computes.
QString NothingComputesText(const calc::DayProfile& profile);

// A summary of the whole day for screen readers: per line its cheapest
// starts (or why it has none that means anything), then both lines' minutes.
QString DaySummary(const calc::DayProfile& profile);

}  // namespace zopteran::ui
