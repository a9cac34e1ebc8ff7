#pragma once

#include <QString>

#include "calc/calc_inputs.h"
#include "calc/calculate_charges.h"

namespace zopteran::ui {

// A calculation whose results the labels show: the inputs it read (the
// size and unit, the clock labels' time or the typed one, as they stood
// when it ran) beside what it wrote, the first `outcome.writeCount` results.
struct ShownCalculation {
  calc::CalcInputs inputs;
  calc::CalcOutcome outcome;
};

// "結果をコピー": one line each, in the main window's words, "\n" after each:
// "転送ファイル容量: 1000 KB", "アクセス予定時刻: 14:30" (the time the
// calculation was for), then per line its "アクセス時間(分)" and
// "トータル料金(円)". A result the calculation stopped before reads
// "計算できません": the label's older text belongs to other inputs.
QString ResultsText(const ShownCalculation& shown);

}  // namespace zopteran::ui
