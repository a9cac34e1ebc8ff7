#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_error.h"
#include "calc/calc_inputs.h"
#include "calc/minute_range.h"
#include "calc/tariff_settings.h"
#include "calc/vocabulary.h"

namespace zopteran::calc {

// One line's total for a download that starts at one minute: the text the
// calculation wrote into the money label and its number, or, where that run
// failed before writing it, a gap named by the failure's class.
struct MinuteTotal {
  double yen = 0;    // read back from `text`, so equal texts are equal numbers
  std::string text;  // empty in a gap
  std::optional<CalcError> gap;

  bool ok() const { return !gap.has_value(); }
};

// The lowest total of a line over the day and every start time that gives it.
struct Cheapest {
  double yen = 0;
  std::string text;
  std::vector<MinuteRange> ranges;
};

enum class DayWindow { HostYakan, DenwaYakan, DenwaShinya };

// A time window of the tariffs as the start minutes of the day inside it
// (none for a window whose start equals its end), or the failure of its texts.
struct WindowMinutes {
  std::vector<MinuteRange> ranges;
  std::optional<CalcError> error;
};

// Both lines' totals for every start minute from 00:00 to 23:59 with the
// given inputs and tariffs. Each minute is one run of CalculateCharges on the
// inputs with "別時刻" chosen and that minute typed, so each total is exactly
// what the main window shows when that time is typed.
class DayProfile {
 public:
  DayProfile(const CalcInputs& inputs, const TariffSettings& tariffs);

  // `minute` from 0 to kMinutesPerDay - 1.
  const MinuteTotal& total(LineKind line, int minute) const;

  // The text of the minutes label ("82.1"); none when no run got that far.
  const std::optional<std::string>& accessMinutesText(LineKind line) const;
  std::optional<double> accessMinutes(LineKind line) const;

  // None when the line has a gap at every minute.
  const std::optional<Cheapest>& cheapest(LineKind line) const;

  // How much the cheapest start saves against starting at `markedMinute`;
  // none when either is a gap.
  std::optional<double> saving(LineKind line, int markedMinute) const;

  // Where a download starting at `startMinute` ends; none without its minutes.
  std::optional<int> endMinute(LineKind line, int startMinute) const;
  // On which day that is, counted from the start's: 0 the same day, 1 past
  // midnight, negative for a negative access time; none without its minutes.
  std::optional<double> endDay(LineKind line, int startMinute) const;

  const WindowMinutes& window(DayWindow which) const;

  // Every minute's calculation failed. The message is that of the failure at
  // 00:00, the one the main window shows when that time is typed.
  bool allFailed() const { return failure_.has_value(); }
  std::optional<std::string_view> failureMessage() const;

 private:
  std::array<std::vector<MinuteTotal>, 2> totals_;
  std::array<std::optional<std::string>, 2> accessMinutesText_;
  std::array<std::optional<Cheapest>, 2> cheapest_;
  std::array<WindowMinutes, 3> windows_;
  std::optional<CalcError> failure_;  // set only when every minute failed
};

// The minute of the day whose run is the one the inputs ask for: the chosen
// time (clock labels or typed) when it is exactly a minute of the day, so
// "10" and "90" is 11:30. None for a time outside the day, between two
// minutes, or that does not convert.
std::optional<int> ChosenMinute(const CalcInputs& inputs);

}  // namespace zopteran::calc
