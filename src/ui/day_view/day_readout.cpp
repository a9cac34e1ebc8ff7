#include "ui/day_view/day_readout.h"

#include <QStringList>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "calc/calc_error.h"
#include "calc/minute_range.h"
#include "calc/result_text.h"

namespace zopteran::ui {
namespace {

using calc::LineKind;

constexpr const DayWords& kW = kDayWords;

QString FromStd(const std::string& text) {
  return QString::fromStdString(text);
}

QString Clock(int minute) {
  return FromStd(calc::ClockText(minute));
}

QString LineAt(const calc::DayProfile& profile, LineKind line, int minute) {
  const std::optional<int> end = profile.endMinute(line, minute);
  if (!end) return Words(kW.readoutNothing).arg(LineName(line));
  const QString ends = EndText(*end, *profile.endDay(line, minute));
  const calc::MinuteTotal& total = profile.total(line, minute);
  if (!total.ok()) return Words(kW.readoutNoTotal).arg(LineName(line), ends);
  return Words(kW.readoutLine).arg(LineName(line), ends, Yen(total.text));
}

bool WholeDay(const std::vector<calc::MinuteRange>& ranges) {
  return ranges.size() == 1 && ranges.front().first == 0 &&
         ranges.front().last == calc::kMinutesPerDay - 1;
}

// The starts at which a line's total computes below zero.
std::vector<calc::MinuteRange> NegativeStarts(const calc::DayProfile& profile, LineKind line) {
  std::array<bool, calc::kMinutesPerDay> negative{};
  for (int m = 0; m < calc::kMinutesPerDay; ++m) {
    const calc::MinuteTotal& total = profile.total(line, m);
    negative[static_cast<std::size_t>(m)] = total.ok() && total.yen < 0;
  }
  return calc::MarkedRanges(negative);
}

QString MeaninglessText(const calc::DayProfile& profile, LineKind line, Meaningless why) {
  if (why == Meaningless::NegativeMinutes) return Words(kW.negativeMinutes).arg(LineName(line));
  const std::vector<calc::MinuteRange> negative = NegativeStarts(profile, line);
  if (WholeDay(negative)) return Words(kW.negativeTotalAllDay).arg(LineName(line));
  return Words(kW.negativeTotal).arg(LineName(line), RangesText(negative));
}

// The cheapest line without what the cursor's minute costs more.
QString CheapestAlone(const calc::DayProfile& profile, LineKind line) {
  if (const std::optional<Meaningless> why = MeaninglessLine(profile, line)) {
    return MeaninglessText(profile, line, *why);
  }
  const std::optional<calc::Cheapest>& cheapest = profile.cheapest(line);
  if (!cheapest) return Words(kW.noCheapest).arg(LineName(line));
  if (WholeDay(cheapest->ranges)) {
    return Words(kW.cheapestAllDay).arg(LineName(line), Yen(cheapest->text));
  }
  return Words(kW.cheapest).arg(LineName(line), RangesText(cheapest->ranges), Yen(cheapest->text));
}

}  // namespace

QString LineName(LineKind line) {
  return Words(line == LineKind::Teisoku ? kW.teisoku : kW.kousoku);
}

QString WindowName(calc::DayWindow window) {
  switch (window) {
    case calc::DayWindow::HostYakan:
      return Words(kW.hostYakan);
    case calc::DayWindow::DenwaYakan:
      return Words(kW.denwaYakan);
    case calc::DayWindow::DenwaShinya:
      return Words(kW.denwaShinya);
  }
  return {};
}

QString Yen(double yen) {
  return Yen(calc::YenText(yen));
}

QString Yen(const std::string& labelText) {
  return Words(kW.yen).arg(FromStd(labelText));
}

QString HourText(int hour) {
  return Words(kW.hour).arg(hour);
}

QString EndText(int minute, double daysAfterStart) {
  const QString clock = Clock(minute);
  if (daysAfterStart == 0) return Words(kW.sameDay).arg(clock);
  if (daysAfterStart == 1) return Words(kW.nextDay).arg(clock);
  if (daysAfterStart == -1) return Words(kW.dayBefore).arg(clock);
  const QString days = FromStd(calc::YenText(std::fabs(daysAfterStart)));
  return Words(daysAfterStart > 0 ? kW.daysLater : kW.daysBefore).arg(days, clock);
}

QString RangesText(const std::vector<calc::MinuteRange>& ranges) {
  QStringList texts;
  for (const calc::MinuteRange& range : ranges) texts << FromStd(calc::RangeText(range));
  return texts.join(Words(kW.rangeSeparator));
}

QString CursorReadout(const calc::DayProfile& profile, int minute) {
  return Words(kW.readout)
      .arg(Clock(minute), LineAt(profile, LineKind::Teisoku, minute),
           LineAt(profile, LineKind::Kousoku, minute));
}

QString LineCaption(const calc::DayProfile& profile, LineKind line) {
  const std::optional<std::string>& minutes = profile.accessMinutesText(line);
  if (!minutes) return LineName(line);
  return Words(kW.legend).arg(LineName(line), Words(kW.minutes).arg(FromStd(*minutes)));
}

std::optional<Meaningless> MeaninglessLine(const calc::DayProfile& profile, LineKind line) {
  const std::optional<double> minutes = profile.accessMinutes(line);
  if (minutes && *minutes < 0) return Meaningless::NegativeMinutes;
  const std::optional<calc::Cheapest>& cheapest = profile.cheapest(line);
  if (cheapest && cheapest->yen < 0) return Meaningless::NegativeTotals;
  return std::nullopt;
}

QString CheapestText(const calc::DayProfile& profile, LineKind line, std::optional<int> against) {
  const QString text = CheapestAlone(profile, line);
  if (MeaninglessLine(profile, line)) return text;
  const std::optional<calc::Cheapest>& cheapest = profile.cheapest(line);
  // Against a day of one price, any time costs the same: nothing to add.
  if (!cheapest || WholeDay(cheapest->ranges) || !against) return text;
  const QString at = Clock(*against);
  const std::optional<double> saving = profile.saving(line, *against);
  if (!saving) return text + Words(kW.markedFails).arg(at);
  if (*saving == 0) return text + Words(kW.markedIsCheapest).arg(at);
  return text + Words(kW.saving).arg(at, Yen(*saving));
}

QString GapsText(const calc::DayProfile& profile) {
  QStringList rows;
  for (LineKind line : {LineKind::Teisoku, LineKind::Kousoku}) {
    for (calc::CalcError error :
         {calc::CalcError::Overflow, calc::CalcError::TypeMismatch, calc::CalcError::Other}) {
      std::array<bool, calc::kMinutesPerDay> failed{};
      bool any = false;
      for (int m = 0; m < calc::kMinutesPerDay; ++m) {
        const bool here = profile.total(line, m).gap == error;
        failed[static_cast<std::size_t>(m)] = here;
        any = any || here;
      }
      if (!any) continue;
      rows << Words(kW.gap).arg(LineName(line), RangesText(calc::MarkedRanges(failed)),
                                QString::fromUtf8(calc::CalcErrorMessage(error)));
    }
  }
  return rows.join(QLatin1Char('\n'));
}

QString NothingComputesText(const calc::DayProfile& profile) {
  const std::optional<std::string_view> message = profile.failureMessage();
  return Words(kW.nothingComputes).arg(message ? QString::fromUtf8(*message) : QString());
}

QString DaySummary(const calc::DayProfile& profile) {
  if (!profile.cheapest(LineKind::Teisoku) && !profile.cheapest(LineKind::Kousoku)) {
    return NothingComputesText(profile);
  }
  QString text = Words(kW.sentence).arg(CheapestAlone(profile, LineKind::Teisoku)) +
                 Words(kW.sentence).arg(CheapestAlone(profile, LineKind::Kousoku));
  const std::optional<std::string>& tei = profile.accessMinutesText(LineKind::Teisoku);
  const std::optional<std::string>& kou = profile.accessMinutesText(LineKind::Kousoku);
  if (tei && kou) {
    text += Words(kW.accessTimes)
                .arg(LineName(LineKind::Teisoku), Words(kW.minutes).arg(FromStd(*tei)),
                     LineName(LineKind::Kousoku), Words(kW.minutes).arg(FromStd(*kou)));
  }
  return text;
}

}  // namespace zopteran::ui
