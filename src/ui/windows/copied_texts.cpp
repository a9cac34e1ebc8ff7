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

QString ResultsText(const ShownCalculation& shown) {
  const calc::CalcInputs& inputs = shown.inputs;
  auto result = [&shown](calc::ResultPlace place) {
    if (static_cast<int>(place) >= shown.outcome.writeCount)
      return QStringLiteral("計算できません");
    return QString::fromStdString(shown.outcome.texts[place]);
  };
  auto text = [](const std::string& held) { return QString::fromStdString(held); };
  const QStringList lines = {
      QStringLiteral("転送ファイル容量: %1 %2")
          .arg(text(inputs.FileSize),
               inputs.UnitOption0 ? QStringLiteral("KB") : QStringLiteral("Byte")),
      QStringLiteral("アクセス予定時刻: %1:%2")
          .arg(text(inputs.JikokuOption0 ? inputs.TimeH : inputs.DefTimeJi),
               text(inputs.JikokuOption0 ? inputs.TimeM : inputs.DefTimeFun)),
      QStringLiteral("低速回線 アクセス時間(分): ") + result(calc::kJikanTei),
      QStringLiteral("低速回線 トータル料金(円): ") + result(calc::kMoneyTei),
      QStringLiteral("高速回線 アクセス時間(分): ") + result(calc::kJikanKou),
      QStringLiteral("高速回線 トータル料金(円): ") + result(calc::kMoneyKou),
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
