#include "ui/day_view/hourly_table.h"

#include "calc/minute_range.h"

namespace zopteran::ui {
namespace {

using calc::LineKind;

QString TotalCell(const calc::DayProfile& profile, LineKind line, int minute) {
  const calc::MinuteTotal& total = profile.total(line, minute);
  return total.ok() ? QString::fromStdString(total.text) : QString();
}

}  // namespace

QString HourlyTableText(const calc::DayProfile& profile) {
  QString text = QStringLiteral("開始時刻\t低速回線 トータル料金(円)\t高速回線 トータル料金(円)\n");
  for (int hour = 0; hour < 24; ++hour) {
    const int minute = hour * 60;
    text += QString::fromStdString(calc::ClockText(minute)) + QLatin1Char('\t') +
            TotalCell(profile, LineKind::Teisoku, minute) + QLatin1Char('\t') +
            TotalCell(profile, LineKind::Kousoku, minute) + QLatin1Char('\n');
  }
  return text;
}

}  // namespace zopteran::ui
