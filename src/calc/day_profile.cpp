#include "calc/day_profile.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <utility>

#include "calc/calculate_charges.h"
#include "calc/charge_run.h"
#include "calc/checked.h"
#include "calc/minute_range.h"
#include "calc/tariff_windows.h"
#include "calc/time_window.h"

namespace zopteran::calc {
namespace {

std::size_t Index(LineKind line) {
  return static_cast<std::size_t>(line);
}

std::size_t Index(int minute) {
  return static_cast<std::size_t>(minute);
}

// Two digits, as the clock writes its labels: DecimalHour reads "07" as 7,
// so each minute's run sees the same decimal hour as a time typed in full.
float DecimalHourOf(int minute) {
  // Two digits always convert and their sum is far inside a float.
  return *DecimalHour(TwoDigits(minute / 60), TwoDigits(minute % 60));
}

// The number behind a result label, read back from the label's text. The
// text is "%.15G" or "%.7G" of a finite number, which from_chars reads in full.
double NumberOf(const std::string& text) {
  double yen = 0;
  std::from_chars(text.data(), text.data() + text.size(), yen, std::chars_format::general);
  return yen;
}

MinuteTotal TotalOf(const CalcOutcome& outcome, std::size_t label) {
  if (static_cast<std::size_t>(outcome.writeCount) <= label) {
    // A run that wrote fewer labels stopped on its way; error is set then.
    MinuteTotal gap;
    gap.gap = outcome.error.value_or(CalcError::Other);
    return gap;
  }
  const std::string& text = outcome.texts[label];
  return {.yen = NumberOf(text), .text = text, .gap = std::nullopt};
}

// The decimal hour of every minute of the day, converted once.
const std::array<float, kMinutesPerDay>& DayHours() {
  static const std::array<float, kMinutesPerDay> hours = [] {
    std::array<float, kMinutesPerDay> h{};
    for (int m = 0; m < kMinutesPerDay; ++m) h[Index(m)] = DecimalHourOf(m);
    return h;
  }();
  return hours;
}

// The minutes a window holds, read off the bits ChargeRun::windowsHolding
// gave each minute.
WindowMinutes MinutesInside(const Checked<WindowBounds>& bounds, unsigned bit,
                            const std::array<unsigned, kMinutesPerDay>& holding) {
  if (!bounds) return {.ranges = {}, .error = bounds.error()};
  std::array<bool, kMinutesPerDay> inside{};
  for (int m = 0; m < kMinutesPerDay; ++m) inside[Index(m)] = (holding[Index(m)] & bit) != 0;
  return {.ranges = MarkedRanges(inside), .error = std::nullopt};
}

std::optional<Cheapest> CheapestOf(const std::vector<MinuteTotal>& totals) {
  const MinuteTotal* lowest = nullptr;
  for (const MinuteTotal& total : totals) {
    if (total.ok() && (lowest == nullptr || total.yen < lowest->yen)) lowest = &total;
  }
  if (lowest == nullptr) return std::nullopt;
  std::array<bool, kMinutesPerDay> atLowest{};
  for (int m = 0; m < kMinutesPerDay; ++m) {
    const MinuteTotal& total = totals[Index(m)];
    atLowest[Index(m)] = total.ok() && total.yen == lowest->yen;
  }
  return Cheapest{.yen = lowest->yen, .text = lowest->text, .ranges = MarkedRanges(atLowest)};
}

}  // namespace

DayProfile::DayProfile(const CalcInputs& inputs, const TariffSettings& tariffs) {
  for (auto& line : totals_) line.reserve(kMinutesPerDay);

  // Every minute is run as if typed with "別時刻" chosen; the run itself never
  // reads the inputs' time. Minutes that the same windows hold have the same
  // outcome, so a day has at most one run for each set of windows.
  struct Run {
    CalcOutcome outcome;
    MinuteTotal tei;
    MinuteTotal kou;
  };
  ChargeRun charges(inputs, tariffs);
  const std::array<float, kMinutesPerDay>& hours = DayHours();
  std::array<std::optional<Run>, ChargeRun::kWindowSets> runs;
  std::array<unsigned, kMinutesPerDay> holding{};
  bool anyComplete = false;
  std::optional<CalcError> firstError;
  for (int m = 0; m < kMinutesPerDay; ++m) {
    const unsigned windows = charges.windowsHolding(hours[Index(m)]);
    holding[Index(m)] = windows;
    std::optional<Run>& run = runs[windows];
    if (!run) {
      CalcOutcome outcome = charges.at(hours[Index(m)]);
      MinuteTotal tei = TotalOf(outcome, kMoneyTei);
      MinuteTotal kou = TotalOf(outcome, kMoneyKou);
      run = Run{.outcome = std::move(outcome), .tei = std::move(tei), .kou = std::move(kou)};
    }
    const CalcOutcome& outcome = run->outcome;
    anyComplete = anyComplete || outcome.complete();
    if (m == 0) firstError = outcome.error;
    if (!accessMinutesText_[0] && outcome.writeCount > static_cast<int>(kJikanTei)) {
      // Both minute labels are written together and do not depend on the time.
      accessMinutesText_[0] = outcome.texts[kJikanTei];
      accessMinutesText_[1] = outcome.texts[kJikanKou];
    }
    totals_[Index(LineKind::Teisoku)].push_back(run->tei);
    totals_[Index(LineKind::Kousoku)].push_back(run->kou);
  }
  if (!anyComplete) failure_ = firstError;

  for (LineKind line : {LineKind::Teisoku, LineKind::Kousoku}) {
    cheapest_[Index(line)] = CheapestOf(totals_[Index(line)]);
  }

  windows_[static_cast<std::size_t>(DayWindow::HostYakan)] =
      MinutesInside(charges.hostYakan(), ChargeRun::kHostYakanBit, holding);
  windows_[static_cast<std::size_t>(DayWindow::DenwaYakan)] =
      MinutesInside(charges.denwaYakan(), ChargeRun::kDenwaYakanBit, holding);
  windows_[static_cast<std::size_t>(DayWindow::DenwaShinya)] =
      MinutesInside(charges.denwaShinya(), ChargeRun::kDenwaShinyaBit, holding);
}

const MinuteTotal& DayProfile::total(LineKind line, int minute) const {
  return totals_[Index(line)][Index(minute)];
}

const std::optional<std::string>& DayProfile::accessMinutesText(LineKind line) const {
  return accessMinutesText_[Index(line)];
}

std::optional<double> DayProfile::accessMinutes(LineKind line) const {
  const std::optional<std::string>& text = accessMinutesText_[Index(line)];
  if (!text) return std::nullopt;
  return NumberOf(*text);
}

const std::optional<Cheapest>& DayProfile::cheapest(LineKind line) const {
  return cheapest_[Index(line)];
}

std::optional<double> DayProfile::saving(LineKind line, int markedMinute) const {
  const std::optional<Cheapest>& best = cheapest_[Index(line)];
  const MinuteTotal& marked = total(line, markedMinute);
  if (!best || !marked.ok()) return std::nullopt;
  return marked.yen - best->yen;
}

std::optional<int> DayProfile::endMinute(LineKind line, int startMinute) const {
  const std::optional<double> minutes = accessMinutes(line);
  if (!minutes) return std::nullopt;
  return EndMinute(startMinute, *minutes);
}

std::optional<double> DayProfile::endDay(LineKind line, int startMinute) const {
  const std::optional<double> minutes = accessMinutes(line);
  if (!minutes) return std::nullopt;
  // The day of the minute EndMinute gives, which is the sum cut down.
  return std::floor(std::floor(static_cast<double>(startMinute) + *minutes) / kMinutesPerDay);
}

const WindowMinutes& DayProfile::window(DayWindow which) const {
  return windows_[static_cast<std::size_t>(which)];
}

std::optional<std::string_view> DayProfile::failureMessage() const {
  if (!failure_) return std::nullopt;
  return CalcErrorMessage(*failure_);
}

std::optional<int> ChosenMinute(const CalcInputs& inputs) {
  const Checked<float> t = TimeOfAccess(inputs);
  if (!t) return std::nullopt;
  const double nearest = std::round(static_cast<double>(*t) * 60.0);
  if (!(nearest >= 0.0 && nearest < kMinutesPerDay)) return std::nullopt;
  const int minute = static_cast<int>(nearest);
  if (DecimalHourOf(minute) != *t) return std::nullopt;
  return minute;
}

}  // namespace zopteran::calc
