#include "ui/windows/copied_texts.h"

#include <QStringList>

namespace zopteran::ui {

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

}  // namespace zopteran::ui
