#pragma once

#include <QString>

#include "calc/day_profile.h"

namespace zopteran::ui {

// What the main window shows, as the texts of its controls.
struct ShownResults {
  QString fileSize;        // FileSize as typed
  bool kilobytes = false;  // UnitOption(0) "KB" chosen
  QString hour;            // the time the calculation used: the clock labels
  QString minute;          // with "現  在", else DefTimeJi and DefTimeFun as typed
  QString jikanTei;
  QString moneyTei;
  QString jikanKou;
  QString moneyKou;
};

// "結果をコピー": one line each, in the main window's words, "\n" after each:
// "転送ファイル容量: 1000 KB", "アクセス予定時刻: 14:30", then per line its
// "アクセス時間(分)" and "トータル料金(円)".
QString ResultsText(const ShownResults& shown);

// The day as a table a spreadsheet takes as columns: a header row, then one
// row per start hour ("00:00") with each line's total at that minute, cells
// apart by a tab, "\n" after each row. A minute whose calculation fails
// leaves its cell empty.
QString HourlyTableText(const calc::DayProfile& profile);

}  // namespace zopteran::ui
