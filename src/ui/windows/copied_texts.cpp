#include "ui/windows/copied_texts.h"

#include <QStringList>

#include "calc/minute_range.h"

namespace zopteran::ui {
namespace {

using calc::LineKind;

QString TotalCell(const calc::DayProfile& profile, LineKind line, int minute) {
  const calc::MinuteTotal& total = profile.total(line, minute);
  return total.ok() ? QString::fromStdString(total.text) : QString();
}

}  // namespace

QString ResultsText(const ShownResults& shown) {
  const QStringList lines = {
      QStringLiteral("転送ファイル容量: %1 %2")
          .arg(shown.fileSize, shown.kilobytes ? QStringLiteral("KB") : QStringLiteral("Byte")),
      QStringLiteral("アクセス予定時刻: %1:%2").arg(shown.hour, shown.minute),
      QStringLiteral("低速回線 アクセス時間(分): ") + shown.jikanTei,
      QStringLiteral("低速回線 トータル料金(円): ") + shown.moneyTei,
      QStringLiteral("高速回線 アクセス時間(分): ") + shown.jikanKou,
      QStringLiteral("高速回線 トータル料金(円): ") + shown.moneyKou,
  };
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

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
