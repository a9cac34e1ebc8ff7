#include "calc/day_profile.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculate_charges.h"
#include "row_name.h"

namespace zopteran::calc {

// Must stay outside the unnamed namespace: gtest finds PrintTo by argument-dependent lookup, which
// searches the namespace MinuteRange belongs to.
void PrintTo(const MinuteRange& r, std::ostream* os) {
  *os << RangeText(r);
}

namespace {

// The two arguments of a calculation, held together so that one Change can edit either. It is
// built afresh for a row, which therefore states just what differs from the start values.
struct Given {
  CalcInputs inputs;
  TariffSettings tariffs;
};

using Change = std::function<void(Given&)>;

// Edits nothing, so the profile comes from the values the two structs start with.
const Change kAsTheyStart = [](Given&) {};

// The second worked example's file: 82.1 and 22.9 minutes.
const Change kThousandKilobytes = [](Given& s) {
  // With this option set the size counts in units of 1024 bytes: 1000 × 1024 / 210 + 55 is 4931.19
  // seconds, which is 82.1 minutes once cut to tenths.
  s.inputs.UnitOption0 = true;
  s.inputs.FileSize = "1000";
};

// Chains two edits. The first runs before the second, so where both set the same field the second
// wins.
Change With(Change first, std::function<void(Given&)> more) {
  // Captures by value, because both parameters are gone by the time the returned Change is called.
  return [=](Given& s) {
    first(s);
    more(s);
  };
}

// The Given ends with this call while the profile lives on, so the tests rely on a DayProfile
// keeping no reference to its arguments.
DayProfile ProfileOf(const Change& change) {
  Given s;
  change(s);
  return DayProfile(s.inputs, s.tariffs);
}

// The first minute, 1380, is above the last, 480, which marks a range that passes midnight:
// RangeContains accepts 1380 to 1439 and 0 to 480.
constexpr MinuteRange kLateNight{23 * 60, 8 * 60};  // 23:00〜08:00, as the tariffs start
// Minute 870 lies in the daytime call band and outside the host night of 03:00 to 12:00, so it has
// the dearer rates that the savings are measured from.
constexpr int kAfternoon = 14 * 60 + 30;

// --- Each minute is the program's own calculation at that typed time --------

struct AgreementCase {
  const char* name;
  Change change;
};

using zopteran::testing::PrintTo;

class DayAgreementTest : public ::testing::TestWithParam<AgreementCase> {};

// Runs the ordinary calculation with a typed time and compares its four output texts with what the
// profile stored for that minute, so the two code paths cannot drift apart unnoticed.
TEST_P(DayAgreementTest, EachMinuteIsTheCalculationAtThatTime) {
  Given s;
  GetParam().change(s);
  const DayProfile day(s.inputs, s.tariffs);
  // Mostly the edges of the starting windows, where an off-by-one would show: 179 and 180 straddle
  // the start of the host night, 480 and 481 the end of the late night, and 720 is the last host
  // night minute.
  const struct {
    int minute;
    const char* hour;
    const char* min;
  } times[] = {{0, "0", "0"},     {179, "2", "59"},  {180, "3", "0"},   {480, "8", "0"},
               {481, "8", "1"},   {720, "12", "0"},  {870, "14", "30"}, {1140, "19", "0"},
               {1380, "23", "0"}, {1439, "23", "59"}};
  for (const auto& t : times) {
    SCOPED_TRACE(t.minute);
    CalcInputs typed = s.inputs;
    // Selects the typed hour and minute over the clock labels, whatever the row's Change has set.
    typed.JikokuOption0 = false;
    typed.DefTimeJi = t.hour;
    typed.DefTimeFun = t.min;
    const CalcOutcome outcome = CalculateCharges(typed, s.tariffs);
    // The order of the texts is low-speed minutes, high-speed minutes, low-speed total, high-speed
    // total. Fewer than four writes would mean a failed run, whose remaining texts say nothing, so
    // the test stops here.
    ASSERT_EQ(outcome.writeCount, 4);
    EXPECT_EQ(day.total(LineKind::Teisoku, t.minute).text, outcome.texts[2]);
    EXPECT_EQ(day.total(LineKind::Kousoku, t.minute).text, outcome.texts[3]);
    double yen = 0;
    // Reads the number back from the text, since the profile's yen must equal what is displayed
    // and not an unrounded value behind it. On a parse failure yen would stay 0.
    std::from_chars(outcome.texts[3].data(), outcome.texts[3].data() + outcome.texts[3].size(),
                    yen);
    EXPECT_EQ(day.total(LineKind::Kousoku, t.minute).yen, yen);
    // The access minutes do not depend on the start time, so the profile has one text per line and
    // it must match at all the sampled times.
    EXPECT_EQ(day.accessMinutesText(LineKind::Teisoku), outcome.texts[0]);
    EXPECT_EQ(day.accessMinutesText(LineKind::Kousoku), outcome.texts[1]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DayAgreementTest,
    ::testing::Values(AgreementCase{"StartUp", kAsTheyStart},
                      AgreementCase{"ThousandKilobytes", kThousandKilobytes},
                      AgreementCase{"LowSpeedDai2",
                                    With(kThousandKilobytes,
                                         [](Given& s) { s.inputs.TeisokuTelOption0 = false; })},
                      // The clock labels say 14:30, but the day view types every minute.
                      AgreementCase{"ClockChosen", With(kThousandKilobytes,
                                                        [](Given& s) {
                                                          s.inputs.TimeH = "14";
                                                          s.inputs.TimeM = "30";
                                                        })},
                      AgreementCase{"FractionalHostRate",
                                    With(kThousandKilobytes,
                                         [](Given& s) { s.tariffs.TeisokuHirumaRyoukin = "8.3"; })},
                      AgreementCase{"Bytes", [](Given& s) { s.inputs.FileSize = "500000"; }}),
    zopteran::testing::RowName());

// --- Every minute of the day, bit for bit ------------------------------------

enum class Runs { AllComplete, SomeFail, AllFail };

struct WholeDayCase {
  const char* name;
  Change change;
  Runs runs;  // what the day's runs come to, so that no row agrees vacuously
};

class WholeDayAgreementTest : public ::testing::TestWithParam<WholeDayCase> {};

std::uint64_t BitsOf(double yen) {
  return std::bit_cast<std::uint64_t>(yen);
}

double NumberIn(const std::string& text) {
  double yen = 0;
  std::from_chars(text.data(), text.data() + text.size(), yen);
  return yen;
}

// Each minute typed as a user types it ("7" and "5"), run on its own.
TEST_P(WholeDayAgreementTest, EveryMinuteIsTheCalculationAtThatTime) {
  const WholeDayCase& c = GetParam();
  Given s;
  c.change(s);
  const DayProfile day(s.inputs, s.tariffs);
  int complete = 0;
  std::optional<std::string> minutesTei;
  std::optional<std::string> minutesKou;
  std::optional<CalcError> errorAtMidnight;
  for (int m = 0; m < kMinutesPerDay; ++m) {
    SCOPED_TRACE(ClockText(m));
    CalcInputs typed = s.inputs;
    typed.JikokuOption0 = false;
    typed.DefTimeJi = std::to_string(m / 60);
    typed.DefTimeFun = std::to_string(m % 60);
    const CalcOutcome outcome = CalculateCharges(typed, s.tariffs);
    if (outcome.complete()) ++complete;
    if (m == 0) errorAtMidnight = outcome.error;
    if (outcome.writeCount >= 2 && !minutesTei) {
      minutesTei = outcome.texts[kJikanTei];
      minutesKou = outcome.texts[kJikanKou];
    }
    for (const auto& [line, label] :
         {std::pair{LineKind::Teisoku, kMoneyTei}, std::pair{LineKind::Kousoku, kMoneyKou}}) {
      const MinuteTotal& total = day.total(line, m);
      if (outcome.writeCount > static_cast<int>(label)) {
        ASSERT_TRUE(total.ok()) << static_cast<int>(line);
        EXPECT_EQ(total.text, outcome.texts[label]);
        EXPECT_EQ(BitsOf(total.yen), BitsOf(NumberIn(outcome.texts[label])));
      } else {
        ASSERT_FALSE(total.ok()) << static_cast<int>(line);
        EXPECT_EQ(total.gap, outcome.error);
        EXPECT_EQ(total.text, "");
      }
    }
  }
  EXPECT_EQ(day.accessMinutesText(LineKind::Teisoku), minutesTei);
  EXPECT_EQ(day.accessMinutesText(LineKind::Kousoku), minutesKou);
  EXPECT_EQ(day.allFailed(), complete == 0);
  if (complete == 0) {
    ASSERT_TRUE(errorAtMidnight.has_value());
    EXPECT_EQ(day.failureMessage(), CalcErrorMessage(*errorAtMidnight));
  }
  switch (c.runs) {
    case Runs::AllComplete:
      EXPECT_EQ(complete, kMinutesPerDay);
      break;
    case Runs::SomeFail:
      EXPECT_GT(complete, 0);
      EXPECT_LT(complete, kMinutesPerDay);
      break;
    case Runs::AllFail:
      EXPECT_EQ(complete, 0);
      break;
  }
}

Change Tariff(std::string TariffSettings::*field, const char* text) {
  return [=](Given& s) { s.tariffs.*field = text; };
}

Change Tariffs(std::initializer_list<std::pair<std::string TariffSettings::*, const char*>> texts) {
  const std::vector<std::pair<std::string TariffSettings::*, const char*>> all(texts);
  return [=](Given& s) {
    for (const auto& [field, text] : all) s.tariffs.*field = text;
  };
}

using T = TariffSettings;

INSTANTIATE_TEST_SUITE_P(
    TariffSets, WholeDayAgreementTest,
    ::testing::
        Values(WholeDayCase{"StartUp", kAsTheyStart, Runs::AllComplete},
               WholeDayCase{"ThousandKilobytes", kThousandKilobytes, Runs::AllComplete},
               WholeDayCase{"BothLinesDai2",
                            With(kThousandKilobytes,
                                 [](Given& s) {
                                   s.inputs.TeisokuTelOption0 = false;
                                   s.inputs.KousokuTelOption0 = false;
                                 }),
                            Runs::AllComplete},
               WholeDayCase{"FractionalRatesAndCharge",
                            With(kThousandKilobytes, Tariffs({{&T::TeisokuHirumaRyoukin, "8.3"},
                                                              {&T::KousokuYakanRyoukin, "19.7"},
                                                              {&T::DenwaYakanDai1, "133.3"},
                                                              {&T::DenwaKijyunRyoukin, "10.01"}})),
                            Runs::AllComplete},
               // Every window past midnight, at minutes that are not whole.
               WholeDayCase{"AllWindowsWrapMidnight",
                            With(kThousandKilobytes, Tariffs({{&T::HostYakanKaishiJi, "20"},
                                                              {&T::HostYakanKaishiFun, "45"},
                                                              {&T::HostYakanSyuuryouJi, "05"},
                                                              {&T::HostYakanSyuuryouFun, "30"},
                                                              {&T::DenwaShinyaKaishiJi, "23"},
                                                              {&T::DenwaShinyaKaishiFun, "30"},
                                                              {&T::DenwaShinyaSyuuryouJi, "4"},
                                                              {&T::DenwaShinyaSyuuryouFun, "15"},
                                                              {&T::DenwaYakanKaishiJi, "21"},
                                                              {&T::DenwaYakanKaishiFun, "10"},
                                                              {&T::DenwaYakanSyuuryouJi, "1"},
                                                              {&T::DenwaYakanSyuuryouFun, "0"}})),
                            Runs::AllComplete},
               // 10 h 90 min and 25 h: ends beyond the hour and beyond the day.
               WholeDayCase{"EndsBeyondHourAndDay",
                            With(kThousandKilobytes, Tariffs({{&T::HostYakanKaishiJi, "10"},
                                                              {&T::HostYakanKaishiFun, "90"},
                                                              {&T::DenwaShinyaKaishiJi, "25"},
                                                              {&T::DenwaShinyaSyuuryouJi, "03"}})),
                            Runs::AllComplete},
               WholeDayCase{
                   "EmptyWindows",
                   With(kThousandKilobytes, Tariffs({{&T::HostYakanSyuuryouJi, "03"},
                                                     {&T::DenwaShinyaSyuuryouJi, "23"},
                                                     {&T::DenwaShinyaSyuuryouFun, "00"}})),
                   Runs::AllComplete},
               WholeDayCase{"NegativeSpeed",
                            With(kThousandKilobytes, Tariff(&T::KousokuTensouSokudo, "-750")),
                            Runs::AllComplete},
               WholeDayCase{"NegativeOverhead",
                            [](Given& s) { s.tariffs.TeisokuOverHead = "-100"; },
                            Runs::AllComplete},
               WholeDayCase{
                   "ExponentForm",
                   [](Given& s) {
                     s.inputs.UnitOption0 = true;
                     s.inputs.FileSize = "99999999";
                     s.tariffs.TeisokuTensouSokudo = "1";
                   },
                   Runs::AllComplete},
               WholeDayCase{
                   "FullWidthRate",
                   With(kThousandKilobytes, Tariff(&T::TeisokuYakanRyoukin, "\xEF\xBC\x97")),
                   Runs::AllComplete},
               // Zero over zero, and a size over a zero speed: every run fails early.
               WholeDayCase{"ZeroSpeedNoFile", Tariff(&T::KousokuTensouSokudo, "0"), Runs::AllFail},
               WholeDayCase{"ZeroSpeed",
                            With(kThousandKilobytes, Tariff(&T::TeisokuTensouSokudo, "0")),
                            Runs::AllFail},
               // Fails in the host night only, before the access seconds' own failure.
               WholeDayCase{"NightRateBeyondFloatBeforeZeroSpeed",
                            With(kThousandKilobytes, Tariffs({{&T::TeisokuYakanRyoukin, "1e39"},
                                                              {&T::TeisokuTensouSokudo, "0"}})),
                            Runs::AllFail},
               WholeDayCase{"NightRateUnreadable",
                            With(kThousandKilobytes, Tariff(&T::KousokuYakanRyoukin, "abc")),
                            Runs::SomeFail},
               // The night window is read only outside late night.
               WholeDayCase{"NightWindowUnreadable",
                            With(kThousandKilobytes, Tariff(&T::DenwaYakanKaishiFun, "")),
                            Runs::SomeFail},
               WholeDayCase{"HostWindowUnreadable",
                            With(kThousandKilobytes, Tariff(&T::HostYakanSyuuryouJi, "x")),
                            Runs::AllFail},
               // After the minutes: host units over a zero billing unit.
               WholeDayCase{"HostUnitZeroLength",
                            With(kThousandKilobytes, Tariff(&T::HostKijyunByou_Kou, "0")),
                            Runs::AllFail},
               WholeDayCase{"HostUnitZeroLengthAndNightWindowUnreadable",
                            With(kThousandKilobytes, Tariffs({{&T::HostKijyunByou_Tei, "0"},
                                                              {&T::DenwaYakanSyuuryouJi, "?"}})),
                            Runs::AllFail},
               WholeDayCase{"CallUnitChargeEmpty",
                            With(kThousandKilobytes, Tariff(&T::DenwaKijyunRyoukin, "")),
                            Runs::AllFail},
               // After the low-speed total, in the daytime band only.
               WholeDayCase{"HighSpeedDaytimeCallUnitZero",
                            With(kThousandKilobytes,
                                 [](Given& s) {
                                   s.inputs.KousokuTelOption0 = false;
                                   s.tariffs.DenwaHirumaDai2 = "0";
                                 }),
                            Runs::SomeFail},
               WholeDayCase{"LowSpeedLateNightCallUnitBeyondFloat",
                            With(kThousandKilobytes, Tariff(&T::DenwaShinyaDai1, "-1e39")),
                            Runs::SomeFail},
               WholeDayCase{"FileSizeUnreadable", [](Given& s) { s.inputs.FileSize = "abc"; },
                            Runs::AllFail}),
    zopteran::testing::RowName());

TEST(DayProfileTest, FractionalYenKeepTheirText) {
  const DayProfile day =
      ProfileOf(With(kThousandKilobytes, [](Given& s) { s.tariffs.TeisokuHirumaRyoukin = "8.3"; }));
  // 82 host units × 8.3 as a float give 680.60003662109375, and 28 call units of 10 yen add 280.
  // The text keeps 15 significant digits of that sum.
  EXPECT_EQ(day.total(LineKind::Teisoku, kAfternoon).text, "960.600036621094");
  // An exact comparison with the rounded text's value; the full sum, 960.60003662109375, is a
  // different double and would fail.
  EXPECT_EQ(day.total(LineKind::Teisoku, kAfternoon).yen, 960.600036621094);
}

// --- The cheapest start times ------------------------------------------------

struct CheapestCase {
  const char* name;
  Change change;
  LineKind line;
  // Compared as text, so the formatting of the total is checked along with its amount.
  const char* yen;
  // The order matters, as the vectors are compared element by element.
  std::vector<MinuteRange> ranges;
};

class CheapestTest : public ::testing::TestWithParam<CheapestCase> {};

// Checks the lowest total of a line and the whole set of start minutes that reach it, joined into
// ranges.
TEST_P(CheapestTest, FindsEveryStartAtTheLowestTotal) {
  const CheapestCase& c = GetParam();
  const DayProfile day = ProfileOf(c.change);
  const std::optional<Cheapest>& cheapest = day.cheapest(c.line);
  // Stops the test before the optional is dereferenced, which would be undefined if no minute had
  // a total.
  ASSERT_TRUE(cheapest.has_value());
  EXPECT_EQ(cheapest->text, c.yen);
  EXPECT_EQ(cheapest->ranges, c.ranges);
}

// With copies kThousandKilobytes at initialization, so that constant has to be defined above this
// one.
const Change kHostNightPastMidnight = With(kThousandKilobytes, [](Given& s) {
  s.tariffs.HostYakanKaishiJi = "22";
  s.tariffs.HostYakanSyuuryouJi = "06";
});

// For 82.1 minutes there are 82 host units, at 8 yen by night or 10 by day, and 21 late-night or
// 28 daytime call units of 10 yen. So 866 is 656 + 210, and 1030 in the row without a host night
// is 820 + 210.
INSTANTIATE_TEST_SUITE_P(
    Tariffs, CheapestTest,
    ::testing::Values(
        // Night host rate and late-night call units together: 03:00 to 08:00.
        CheapestCase{"DesignLowSpeed", kThousandKilobytes, LineKind::Teisoku, "866", {{180, 480}}},
        CheapestCase{"DesignHighSpeed", kThousandKilobytes, LineKind::Kousoku, "520", {{180, 480}}},
        // One call unit at any time: only the host night rate matters.
        CheapestCase{"StartUpLowSpeed", kAsTheyStart, LineKind::Teisoku, "18", {{180, 720}}},
        CheapestCase{"StartUpHighSpeed", kAsTheyStart, LineKind::Kousoku, "30", {{180, 720}}},
        // Host night 22:00 to 06:00 meets late night 23:00 to 08:00 across midnight.
        CheapestCase{"HostNightPastMidnight",
                     kHostNightPastMidnight,
                     LineKind::Teisoku,
                     "866",
                     {{1380, 360}}},
        CheapestCase{"HostNightPastMidnightHighSpeed",
                     kHostNightPastMidnight,
                     LineKind::Kousoku,
                     "520",
                     {{1380, 360}}},
        // No host night at all: the late-night window alone, which wraps itself.
        CheapestCase{
            "NoHostNight",
            With(kThousandKilobytes, [](Given& s) { s.tariffs.HostYakanSyuuryouJi = "03"; }),
            LineKind::Teisoku,
            "1030",
            {kLateNight}},
        // Night call units as long as late-night ones: two separate stretches.
        CheapestCase{"TwoStretches",
                     With(kThousandKilobytes,
                          [](Given& s) {
                            // Host night becomes 06:00 to 20:00. It overlaps the late night up to
                            // 08:00 and the phone night from 19:00, and the 240 below makes call
                            // units equally long in both, so both overlaps cost 866.
                            s.tariffs.HostYakanKaishiJi = "06";
                            s.tariffs.HostYakanSyuuryouJi = "20";
                            s.tariffs.DenwaYakanDai1 = "240";
                          }),
                     LineKind::Teisoku,
                     "866",
                     {{360, 480}, {1140, 1200}}}),
    zopteran::testing::RowName());

// The saving is the marked minute's total less the lowest total of the same line. It is 0 when the
// marked minute is itself among the cheapest, as 05:00 is.
TEST(DayProfileTest, SavingIsAgainstTheMarkedMinute) {
  const DayProfile day = ProfileOf(kThousandKilobytes);
  EXPECT_EQ(day.saving(LineKind::Teisoku, kAfternoon), 1100.0 - 866.0);
  EXPECT_EQ(day.saving(LineKind::Kousoku, kAfternoon), 655.0 - 520.0);
  EXPECT_EQ(day.saving(LineKind::Kousoku, 300), 0.0);
}

TEST(DayProfileTest, EndTimeAddsTheLinesOwnMinutes) {
  const DayProfile day = ProfileOf(kThousandKilobytes);
  EXPECT_EQ(day.accessMinutes(LineKind::Teisoku), 82.1);
  // 1290 + 82.1 is 1372.1, cut to minute 1372; the high-speed line adds 22.9 and ends at 1312.
  EXPECT_EQ(day.endMinute(LineKind::Teisoku, 21 * 60 + 30), 22 * 60 + 52);
  EXPECT_EQ(day.endMinute(LineKind::Kousoku, 21 * 60 + 30), 21 * 60 + 52);
  // 1380 + 82.1 passes 1440, so the result starts again from midnight: 22.1, cut to 22.
  EXPECT_EQ(day.endMinute(LineKind::Teisoku, 23 * 60), 22);
}

struct EndDayCase {
  const char* name;
  Change change;
  LineKind line;
  int start;
  int end;
  // Whole days between the day of the start and that of the end; negative when the end comes
  // first.
  double day;
};

class EndDayTest : public ::testing::TestWithParam<EndDayCase> {};

// The minute and the day are checked together, since they are the two halves of one sum: start
// plus access minutes, divided into days of 1440.
TEST_P(EndDayTest, CountsTheDaysFromTheStartsDay) {
  const EndDayCase& c = GetParam();
  const DayProfile day = ProfileOf(c.change);
  EXPECT_EQ(day.endMinute(c.line, c.start), c.end);
  EXPECT_EQ(day.endDay(c.line, c.start), c.day);
}

// The lambda keeps the pointer and not a copy of the characters, so the argument must outlive the
// Change. The string literals passed below do.
Change Kilobytes(const char* size) {
  return [size](Given& s) {
    s.inputs.UnitOption0 = true;
    s.inputs.FileSize = size;
  };
}

// For DaysLater, 1439 + 8127.9 is 9566.9, which is 6 days of 1440 and 926.9 minutes. For
// NegativeMinutes, -80.4 rounds down to -81, which is minute 1359 of the day before.
INSTANTIATE_TEST_SUITE_P(
    Ends, EndDayTest,
    ::testing::Values(
        EndDayCase{"SameDay", kThousandKilobytes, LineKind::Teisoku, 21 * 60 + 30, 22 * 60 + 52, 0},
        EndDayCase{"PastMidnight", kThousandKilobytes, LineKind::Teisoku, 23 * 60 + 59, 81, 1},
        EndDayCase{"LongButTheSameDay", Kilobytes("50000"), LineKind::Kousoku, 0, 1123, 0},
        // 8127.9 minutes.
        EndDayCase{"DaysLater", Kilobytes("100000"), LineKind::Teisoku, 23 * 60 + 59, 926, 6},
        // -80.4 minutes: before the start, on the day before.
        EndDayCase{"NegativeMinutes", Kilobytes("-1000"), LineKind::Teisoku, 0, 22 * 60 + 39, -1}),
    zopteran::testing::RowName());

TEST(DayProfileTest, NoEndDayWithoutMinutes) {
  // An empty size fails to convert, so there are no access minutes to add, and the result is empty
  // instead of day 0.
  const DayProfile day = ProfileOf([](Given& s) { s.inputs.FileSize = ""; });
  EXPECT_EQ(day.endDay(LineKind::Teisoku, 0), std::nullopt);
}

// --- Gaps where a minute's calculation fails ---------------------------------

TEST(DayGapsTest, EmptyCallUnitOfOneBandLeavesThatBandBlank) {
  const DayProfile day =
      ProfileOf(With(kThousandKilobytes, [](Given& s) { s.tariffs.DenwaShinyaDai1 = ""; }));
  // Walks the whole day, so that the gap is shown to end exactly where the late-night window ends.
  for (int m = 0; m < kMinutesPerDay; ++m) {
    SCOPED_TRACE(ClockText(m));
    const bool lateNight = RangeContains(kLateNight, m);
    for (LineKind line : {LineKind::Teisoku, LineKind::Kousoku}) {
      const MinuteTotal& total = day.total(line, m);
      // ASSERT leaves the test at the first wrong minute instead of reporting hundreds of them.
      ASSERT_EQ(total.ok(), !lateNight);
      if (lateNight) {
        EXPECT_EQ(total.gap, CalcError::TypeMismatch);
        EXPECT_EQ(total.text, "");
      }
    }
  }
  // A partial gap is not a failure of the day, so no message is offered.
  EXPECT_FALSE(day.allFailed());
  EXPECT_EQ(day.failureMessage(), std::nullopt);
  // The minutes are worked out before any call charge, so they survive the failing band.
  EXPECT_EQ(day.accessMinutesText(LineKind::Teisoku), "82.1");
  ASSERT_TRUE(day.cheapest(LineKind::Teisoku).has_value());
  EXPECT_EQ(day.cheapest(LineKind::Teisoku)->text, "936");
  // Minute 480 still belongs to the late night and is blank, so the cheapest stretch starts at 481
  // and lasts to the end of the host night. There 82 × 8 + 28 × 10 is 936.
  EXPECT_EQ(day.cheapest(LineKind::Teisoku)->ranges, (std::vector<MinuteRange>{{481, 720}}));
  EXPECT_EQ(day.saving(LineKind::Teisoku, kAfternoon), 1100.0 - 936.0);
  // Minute 0 has no total of its own, so there is nothing to compare with the lowest one.
  EXPECT_EQ(day.saving(LineKind::Teisoku, 0), std::nullopt);
}

TEST(DayGapsTest, HighSpeedFailureKeepsTheLowSpeedTotal) {
  // The high-speed call units divide by zero in the daytime band only, in the
  // last step: the low-speed total of that run is already written.
  const DayProfile day = ProfileOf(With(kThousandKilobytes, [](Given& s) {
    // Moves the high-speed line to the second set of call unit lengths, the one whose daytime
    // value is zeroed next.
    s.inputs.KousokuTelOption0 = false;
    s.tariffs.DenwaHirumaDai2 = "0";
  }));
  // 481 to 1139: both neighbouring windows include their ends, so 08:00 is still late night and
  // 19:00 already night.
  const MinuteRange daytime{8 * 60 + 1, 19 * 60 - 1};
  for (int m = 0; m < kMinutesPerDay; ++m) {
    SCOPED_TRACE(ClockText(m));
    EXPECT_TRUE(day.total(LineKind::Teisoku, m).ok());
    const MinuteTotal& kou = day.total(LineKind::Kousoku, m);
    ASSERT_EQ(kou.ok(), !RangeContains(daytime, m));
    if (!kou.ok()) {
      // A non-zero number of seconds over zero is Other; zero over zero would be Overflow.
      EXPECT_EQ(kou.gap, CalcError::Other);
    }
  }
}

struct AllFailCase {
  const char* name;
  Change change;
  CalcError error;
  bool lowSpeedTotals;  // the runs fail only after the low-speed total
};

class AllFailTest : public ::testing::TestWithParam<AllFailCase> {};

// When no minute has a complete run, the profile reports the failure once as a message, while the
// individual minutes still carry the error.
TEST_P(AllFailTest, SaysSoWithTheMessage) {
  const AllFailCase& c = GetParam();
  const DayProfile day = ProfileOf(c.change);
  EXPECT_TRUE(day.allFailed());
  EXPECT_EQ(day.failureMessage(), CalcErrorMessage(c.error));
  EXPECT_EQ(day.cheapest(LineKind::Kousoku), std::nullopt);
  // Low-speed totals written before the failing step still count, so that line can have a cheapest
  // time although all runs failed.
  EXPECT_EQ(day.cheapest(LineKind::Teisoku).has_value(), c.lowSpeedTotals);
  for (int m = 0; m < kMinutesPerDay; ++m) {
    EXPECT_EQ(day.total(LineKind::Kousoku, m).gap, c.error) << ClockText(m);
  }
}

// In ZeroOverZeroSpeed the size keeps its start value of zero, hence Overflow; a non-zero size
// over a zero speed would give Other.
INSTANTIATE_TEST_SUITE_P(
    Inputs, AllFailTest,
    ::testing::Values(AllFailCase{"FileSizeLetters", [](Given& s) { s.inputs.FileSize = "abc"; },
                                  CalcError::TypeMismatch, false},
                      AllFailCase{"ZeroOverZeroSpeed",
                                  [](Given& s) { s.tariffs.TeisokuTensouSokudo = "0"; },
                                  CalcError::Overflow, false},
                      // No high-speed access seconds over zero-length call units: zero
                      // over zero in the last step, after the low-speed total.
                      AllFailCase{"HighSpeedCallUnitsZeroInEveryBand",
                                  [](Given& s) {
                                    // All three bands need a zero length, as one usable band would
                                    // leave minutes with a total and allFailed would be false.
                                    s.inputs.KousokuTelOption0 = false;
                                    s.tariffs.KousokuOverHead = "0";
                                    s.tariffs.DenwaHirumaDai2 = "0";
                                    s.tariffs.DenwaYakanDai2 = "0";
                                    s.tariffs.DenwaShinyaDai2 = "0";
                                  },
                                  CalcError::Overflow, true}),
    zopteran::testing::RowName());

TEST(DayGapsTest, NoMinuteReachedTheMinutesLabels) {
  const DayProfile day = ProfileOf([](Given& s) { s.inputs.FileSize = ""; });
  EXPECT_EQ(day.accessMinutesText(LineKind::Teisoku), std::nullopt);
  EXPECT_EQ(day.endMinute(LineKind::Kousoku, 0), std::nullopt);
  EXPECT_EQ(day.saving(LineKind::Teisoku, 0), std::nullopt);
}

// --- The tariffs' windows as minutes -----------------------------------------

struct WindowCase {
  const char* name;
  Change change;
  DayWindow window;
  std::vector<MinuteRange> ranges;
  // Empty by default, so rows with a readable window can leave it out.
  std::optional<CalcError> error = std::nullopt;
};

class WindowMinutesTest : public ::testing::TestWithParam<WindowCase> {};

// An unreadable bound gives an error and no ranges. Equal bounds also give no ranges but no error,
// so both fields have to be checked.
TEST_P(WindowMinutesTest, CoversTheMinutesInsideIt) {
  const WindowCase& c = GetParam();
  const DayProfile day = ProfileOf(c.change);
  const WindowMinutes& window = day.window(c.window);
  EXPECT_EQ(window.ranges, c.ranges);
  EXPECT_EQ(window.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Tariffs, WindowMinutesTest,
    ::testing::Values(
        // Both ends belong to a window.
        WindowCase{"HostNight", kAsTheyStart, DayWindow::HostYakan, {{180, 720}}},
        WindowCase{"PhoneNight", kAsTheyStart, DayWindow::DenwaYakan, {{1140, 1380}}},
        WindowCase{"PhoneLateNight", kAsTheyStart, DayWindow::DenwaShinya, {kLateNight}},
        WindowCase{"StartEqualsEnd",
                   [](Given& s) { s.tariffs.HostYakanSyuuryouJi = "03"; },
                   DayWindow::HostYakan,
                   {}},
        // 10 h 90 min is 11:30.
        WindowCase{"MinuteBeyondHour",
                   [](Given& s) {
                     s.tariffs.HostYakanKaishiJi = "10";
                     s.tariffs.HostYakanKaishiFun = "90";
                   },
                   DayWindow::HostYakan,
                   {{690, 720}}},
        // From 25:00 past midnight to 03:00: only the part up to the end is in the day.
        WindowCase{"StartBeyondDay",
                   [](Given& s) {
                     // Hour 25 is minute 1500, which no minute of the day reaches. As the start is
                     // above the end the window wraps, and just its second part, 0 to 180,
                     // remains.
                     s.tariffs.DenwaShinyaKaishiJi = "25";
                     s.tariffs.DenwaShinyaSyuuryouJi = "03";
                   },
                   DayWindow::DenwaShinya,
                   {{0, 180}}},
        WindowCase{"EmptyText",
                   [](Given& s) { s.tariffs.DenwaYakanSyuuryouFun = ""; },
                   DayWindow::DenwaYakan,
                   {},
                   CalcError::TypeMismatch}),
    zopteran::testing::RowName());

// --- The minute the main window's inputs ask for -----------------------------

struct ChosenCase {
  const char* name;
  // True fills the clock labels TimeH and TimeM, false the typed DefTimeJi and DefTimeFun.
  bool clock;
  const char* hour;
  const char* minute;
  // Empty when the time is unreadable or is not one of the whole minutes 0 to 1439.
  std::optional<int> expected;
};

class ChosenMinuteTest : public ::testing::TestWithParam<ChosenCase> {};

// Puts a text that is not a number in the hour that was not selected, so reading the wrong pair
// would fail the conversion and show up as an empty result.
TEST_P(ChosenMinuteTest, IsTheMinuteWithTheSameRun) {
  const ChosenCase& c = GetParam();
  CalcInputs inputs;
  inputs.JikokuOption0 = c.clock;
  (c.clock ? inputs.TimeH : inputs.DefTimeJi) = c.hour;
  (c.clock ? inputs.TimeM : inputs.DefTimeFun) = c.minute;
  // Typed or clock, the other pair must not be read.
  (c.clock ? inputs.DefTimeJi : inputs.TimeH) = "x";
  EXPECT_EQ(ChosenMinute(inputs), c.expected);
}

// Hours and minutes are summed before the range check: 10 h 90 min is 690 and accepted, while
// 24:00 is 1440, one past the last minute, and is not folded back to 0.
INSTANTIATE_TEST_SUITE_P(
    Times, ChosenMinuteTest,
    ::testing::Values(ChosenCase{"Clock", true, "07", "05", 425},
                      ChosenCase{"ClockMidnight", true, "00", "00", 0},
                      ChosenCase{"Typed", false, "21", "30", 1290},
                      ChosenCase{"TypedOneDigit", false, "9", "5", 545},
                      ChosenCase{"ThirdOfAnHour", false, "19", "20", 1160},
                      ChosenCase{"MinuteBeyondHour", false, "10", "90", 690},
                      ChosenCase{"LastMinute", false, "23", "59", 1439},
                      ChosenCase{"Midnight24", false, "24", "00", std::nullopt},
                      ChosenCase{"BeyondDay", false, "25", "00", std::nullopt},
                      ChosenCase{"Negative", false, "-1", "00", std::nullopt},
                      ChosenCase{"BetweenMinutes", false, "10", "30.5", std::nullopt},
                      ChosenCase{"Letters", false, "ab", "00", std::nullopt}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::calc
