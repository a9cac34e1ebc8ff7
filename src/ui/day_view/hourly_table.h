#pragma once

#include <QString>

#include "calc/day_profile.h"

namespace zopteran::ui {

// The day as a table a spreadsheet takes as columns: a header row, then one
// row per start hour ("00:00") with each line's total at that minute, cells
// apart by a tab, "\n" after each row. A minute whose calculation fails
// leaves its cell empty.
QString HourlyTableText(const calc::DayProfile& profile);

}  // namespace zopteran::ui
