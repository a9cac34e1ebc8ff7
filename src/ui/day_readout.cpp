#include "ui/day_readout.h"

#include <QStringList>

#include "calc/minute_range.h"

namespace zopteran::ui {
namespace {

using calc::LineKind;

QString FromStd(const std::string& text) {
  return QString::fromStdString(text);
}

QString LineAt(const calc::DayProfile& profile, LineKind line, int minute) {
  QString text = LineName(line);
  if (const std::optional<int> end = profile.endMinute(line, minute)) {
    text += QStringLiteral(" → %1 終了").arg(FromStd(calc::ClockText(*end)));
  }
  const calc::MinuteTotal& total = profile.total(line, minute);
  text += total.ok() ? QStringLiteral(" %1 円").arg(FromStd(total.text))
                     : QStringLiteral(" 計算できません");
  return text;
}

QString CheapestOf(const calc::DayProfile& profile, LineKind line) {
  const std::optional<calc::Cheapest>& cheapest = profile.cheapest(line);
  if (!cheapest) return LineCaption(profile, line) + QStringLiteral(" 計算できません");
  return QStringLiteral("%1 最安 %2 円 (%3)")
      .arg(LineCaption(profile, line), FromStd(cheapest->text), RangesText(cheapest->ranges));
}

}  // namespace

QString LineName(LineKind line) {
  return line == LineKind::Teisoku ? QStringLiteral("低速回線") : QStringLiteral("高速回線");
}

QString RangesText(const std::vector<calc::MinuteRange>& ranges) {
  QStringList texts;
  for (const calc::MinuteRange& range : ranges) texts << FromStd(calc::RangeText(range));
  return texts.join(QStringLiteral("、"));
}

QString CursorReadout(const calc::DayProfile& profile, int minute) {
  return QStringLiteral("%1 開始  %2  %3")
      .arg(FromStd(calc::ClockText(minute)), LineAt(profile, LineKind::Teisoku, minute),
           LineAt(profile, LineKind::Kousoku, minute));
}

QString LineCaption(const calc::DayProfile& profile, LineKind line) {
  const std::optional<std::string>& minutes = profile.accessMinutesText(line);
  if (!minutes) return LineName(line);
  return QStringLiteral("%1 %2 分").arg(LineName(line), FromStd(*minutes));
}

QString DaySummary(const calc::DayProfile& profile) {
  if (const std::optional<std::string_view> message = profile.failureMessage()) {
    const QString why = QString::fromUtf8(*message);
    if (!profile.cheapest(LineKind::Teisoku) && !profile.cheapest(LineKind::Kousoku)) {
      return QStringLiteral("どの時刻も計算できません。") + why;
    }
  }
  return CheapestOf(profile, LineKind::Teisoku) + QStringLiteral("。") +
         CheapestOf(profile, LineKind::Kousoku) + QStringLiteral("。");
}

}  // namespace zopteran::ui
