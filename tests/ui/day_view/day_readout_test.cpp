#include "ui/day_view/day_readout.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

#include "qt_print.h"
#include "row_name.h"

namespace zopteran::ui {
namespace {

using calc::CalcInputs;
using calc::DayProfile;
using calc::LineKind;
using calc::TariffSettings;

using Change = std::function<void(CalcInputs&, TariffSettings&)>;

// 1000 KB, the second worked example's file: 82.1 and 22.9 minutes, cheapest 03:00〜08:00.
DayProfile Day(const Change& change = {}) {
  CalcInputs inputs;
  inputs.FileSize = "1000";
  inputs.UnitOption0 = true;
  TariffSettings tariffs;
  if (change) change(inputs, tariffs);
  return DayProfile(inputs, tariffs);
}

const Change kLetters = [](CalcInputs& inputs, TariffSettings&) { inputs.FileSize = "abc"; };
const Change kNoDaytimePhoneUnit = [](CalcInputs&, TariffSettings& tariffs) {
  tariffs.DenwaHirumaDai1 = "";
};

// A negative transfer speed is calculated as any other: the download ends
// before it starts.
const Change kNegativeLowSpeed = [](CalcInputs&, TariffSettings& tariffs) {
  tariffs.TeisokuTensouSokudo = "-210";
};
// The host's night rate below zero: the low-speed total falls below zero
// where it applies.
const Change kNegativeLowNightRate = [](CalcInputs&, TariffSettings& tariffs) {
  tariffs.TeisokuYakanRyoukin = "-30";
};
const Change kNegativeCallCharge = [](CalcInputs&, TariffSettings& tariffs) {
  tariffs.DenwaKijyunRyoukin = "-100";
};
const Change kNothingToPay = [](CalcInputs&, TariffSettings& tariffs) {
  tariffs.DenwaKijyunRyoukin = "0";
  tariffs.TeisokuHirumaRyoukin = "0";
  tariffs.TeisokuYakanRyoukin = "0";
  tariffs.KousokuHirumaRyoukin = "0";
  tariffs.KousokuYakanRyoukin = "0";
};

Change Kilobytes(const char* size) {
  return [size](CalcInputs& inputs, TariffSettings&) { inputs.FileSize = size; };
}

// Every window empty (its start equal to its end): every minute is daytime.
const Change kOnePriceAllDay = [](CalcInputs&, TariffSettings& t) {
  t.HostYakanSyuuryouJi = t.HostYakanKaishiJi;
  t.HostYakanSyuuryouFun = t.HostYakanKaishiFun;
  t.DenwaYakanSyuuryouJi = t.DenwaYakanKaishiJi;
  t.DenwaYakanSyuuryouFun = t.DenwaYakanKaishiFun;
  t.DenwaShinyaSyuuryouJi = t.DenwaShinyaKaishiJi;
  t.DenwaShinyaSyuuryouFun = t.DenwaShinyaKaishiFun;
};

// --- The cursor's line ------------------------------------------------------------

struct ReadoutCase {
  const char* name;
  Change day;
  int minute;
  const char* text;
};

using zopteran::testing::PrintTo;

class ReadoutTest : public ::testing::TestWithParam<ReadoutCase> {};

TEST_P(ReadoutTest, NamesStartEndAndTotals) {
  const ReadoutCase& c = GetParam();
  EXPECT_EQ(CursorReadout(Day(c.day), c.minute), QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Minutes, ReadoutTest,
    ::testing::Values(
        ReadoutCase{
            "Evening",
            {},
            21 * 60 + 30,
            "21:30 に開始すると、低速回線は 22:52 終了で 1100円、高速回線は 21:52 終了で 655円"},
        ReadoutCase{
            "Cheapest",
            {},
            5 * 60,
            "05:00 に開始すると、低速回線は 06:22 終了で 866円、高速回線は 05:22 終了で 520円"},
        ReadoutCase{
            "OneLineEndsPastMidnight",
            {},
            23 * 60 + 30,
            "23:30 に開始すると、低速回線は 翌 00:52 終了で 1030円、高速回線は 23:52 終了で 635円"},
        ReadoutCase{"BothEndPastMidnight",
                    {},
                    23 * 60 + 59,
                    "23:59 に開始すると、低速回線は 翌 01:21 終了で 1030円、高速回線は 翌 00:21 "
                    "終了で 635円"},
        ReadoutCase{"DaysLater", Kilobytes("100000"), 23 * 60 + 59,
                    "23:59 に開始すると、低速回線は 6日後 15:26 終了で 101600円、高速回線は 2日後 "
                    "13:25 終了で "
                    "61770円"},
        ReadoutCase{"NegativeSizeEndsTheDayBefore", Kilobytes("-1000"), 0,
                    "00:00 に開始すると、低速回線は 前日 22:39 終了で -1000円、高速回線は 前日 "
                    "23:38 終了で "
                    "-600円"},
        ReadoutCase{"TotalFails",
                    [](CalcInputs&, TariffSettings& tariffs) { tariffs.DenwaShinyaDai1 = ""; }, 0,
                    "00:00 に開始すると、低速回線は 01:22 終了、料金は計算できません、高速回線は "
                    "00:22 終了、"
                    "料金は計算できません"},
        ReadoutCase{"NothingComputes", kLetters, 720,
                    "12:00 に開始すると、低速回線は計算できません、高速回線は計算できません"}),
    zopteran::testing::RowName());

// --- Where a download ends --------------------------------------------------------

struct EndCase {
  const char* name;
  int minute;
  double day;
  const char* text;
};

class EndTextTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndTextTest, SaysOnWhichDay) {
  EXPECT_EQ(EndText(GetParam().minute, GetParam().day), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Ends, EndTextTest,
                         ::testing::Values(EndCase{"SameDay", 22 * 60 + 52, 0, "22:52"},
                                           EndCase{"NextDay", 81, 1, "翌 01:21"},
                                           EndCase{"DaysLater", 926, 6, "6日後 15:26"},
                                           EndCase{"DayBefore", 1359, -1, "前日 22:39"},
                                           EndCase{"DaysBefore", 1430, -2, "2日前 23:50"}),
                         zopteran::testing::RowName());

// --- Each line's cheapest starts ----------------------------------------------------

struct CheapestCase {
  const char* name;
  Change day;
  LineKind line;
  std::optional<int> marked;
  const char* text;
};

class CheapestTextTest : public ::testing::TestWithParam<CheapestCase> {};

TEST_P(CheapestTextTest, ReadsAsOneSentence) {
  const CheapestCase& c = GetParam();
  EXPECT_EQ(CheapestText(Day(c.day), c.line, c.marked), QString::fromUtf8(c.text));
}

constexpr int kAfternoon = 14 * 60 + 30;

INSTANTIATE_TEST_SUITE_P(
    Lines, CheapestTextTest,
    ::testing::Values(
        CheapestCase{
            "LowSpeedSavesAgainstTheAfternoon",
            {},
            LineKind::Teisoku,
            kAfternoon,
            "低速回線は 03:00〜08:00 に開始すると最安の 866円（14:30 に開始するより 234円安い）"},
        CheapestCase{
            "HighSpeedSavesAgainstTheAfternoon",
            {},
            LineKind::Kousoku,
            kAfternoon,
            "高速回線は 03:00〜08:00 に開始すると最安の 520円（14:30 に開始するより 135円安い）"},
        CheapestCase{"MarkedAtTheCheapest",
                     {},
                     LineKind::Kousoku,
                     5 * 60,
                     "高速回線は 03:00〜08:00 に開始すると最安の 520円（05:00 に開始しても最安）"},
        CheapestCase{"NoMarkedTime",
                     {},
                     LineKind::Teisoku,
                     std::nullopt,
                     "低速回線は 03:00〜08:00 に開始すると最安の 866円"},
        CheapestCase{
            "MarkedTimeFails", kNoDaytimePhoneUnit, LineKind::Teisoku, kAfternoon,
            "低速回線は 03:00〜08:00 に開始すると最安の 866円（14:30 に開始すると計算できません）"},
        CheapestCase{
            "FractionalYen",
            [](CalcInputs&, TariffSettings& tariffs) { tariffs.TeisokuHirumaRyoukin = "8.3"; },
            LineKind::Teisoku, kAfternoon,
            "低速回線は 03:00〜08:00 に開始すると最安の 866円（14:30 に開始するより "
            "94.600036621094円安い）"},
        CheapestCase{"OnePriceAllDay", kOnePriceAllDay, LineKind::Teisoku, kAfternoon,
                     "低速回線はどの時刻に開始しても 1100円"},
        CheapestCase{"NothingComputes", kLetters, LineKind::Kousoku, kAfternoon,
                     "高速回線はどの時刻に開始しても計算できません"},
        // Totals and times no download can have: no cheapest start among them.
        CheapestCase{
            "NegativeSpeedEndsBeforeItStarts", kNegativeLowSpeed, LineKind::Teisoku, kAfternoon,
            "低速回線はアクセス時間が負になる設定です。この回線の料金には意味がありません"},
        CheapestCase{
            "TheOtherLineOfANegativeSpeedKeepsItsCheapest", kNegativeLowSpeed, LineKind::Kousoku,
            kAfternoon,
            "高速回線は 03:00〜08:00 に開始すると最安の 520円（14:30 に開始するより 135円安い）"},
        CheapestCase{
            "NegativeSizeOnBothLines", Kilobytes("-1000"), LineKind::Kousoku, kAfternoon,
            "高速回線はアクセス時間が負になる設定です。この回線の料金には意味がありません"},
        CheapestCase{"NegativeNightRateNamesItsStarts", kNegativeLowNightRate, LineKind::Teisoku,
                     kAfternoon,
                     "低速回線は 03:00〜12:00 に開始すると料金が負になる設定です。"
                     "この回線の料金には意味がありません"},
        CheapestCase{"NegativeEverywhere", kNegativeCallCharge, LineKind::Teisoku, kAfternoon,
                     "低速回線はどの時刻に開始しても料金が負になる設定です。"
                     "この回線の料金には意味がありません"}),
    zopteran::testing::RowName());

struct MeaninglessCase {
  const char* name;
  Change day;
  std::optional<Meaningless> teisoku;
  std::optional<Meaningless> kousoku;
};

class MeaninglessLineTest : public ::testing::TestWithParam<MeaninglessCase> {};

TEST_P(MeaninglessLineTest, DecidesPerLine) {
  const DayProfile day = Day(GetParam().day);
  EXPECT_EQ(MeaninglessLine(day, LineKind::Teisoku), GetParam().teisoku);
  EXPECT_EQ(MeaninglessLine(day, LineKind::Kousoku), GetParam().kousoku);
}

INSTANTIATE_TEST_SUITE_P(
    Days, MeaninglessLineTest,
    ::testing::Values(MeaninglessCase{"DesignTariffs", {}, std::nullopt, std::nullopt},
                      MeaninglessCase{"NegativeLowSpeed", kNegativeLowSpeed,
                                      Meaningless::NegativeMinutes, std::nullopt},
                      MeaninglessCase{"NegativeSize", Kilobytes("-1000"),
                                      Meaningless::NegativeMinutes, Meaningless::NegativeMinutes},
                      MeaninglessCase{"NegativeLowNightRate", kNegativeLowNightRate,
                                      Meaningless::NegativeTotals, std::nullopt},
                      MeaninglessCase{"NegativeCallCharge", kNegativeCallCharge,
                                      Meaningless::NegativeTotals, Meaningless::NegativeTotals},
                      // Free is a cost a download can have.
                      MeaninglessCase{"NothingToPay", kNothingToPay, std::nullopt, std::nullopt},
                      MeaninglessCase{"NothingComputes", kLetters, std::nullopt, std::nullopt}),
    zopteran::testing::RowName());

// --- The starts that do not compute, and a day of which none does -----------------

TEST(DayReadoutTest, NamesTheStartsThatDoNotComputeWithTheirMessage) {
  EXPECT_EQ(GapsText(Day(kNoDaytimePhoneUnit)),
            QStringLiteral("低速回線は 08:01〜18:59 に開始すると計算できません。"
                           "未入力の項目があるなど、設定に誤りがあります。\n"
                           "高速回線は 08:01〜18:59 に開始すると計算できません。"
                           "未入力の項目があるなど、設定に誤りがあります。"));
  EXPECT_EQ(GapsText(Day()), QString());
}

TEST(DayReadoutTest, ADayOfWhichNoStartComputesSaysSoWithTheMessage) {
  const DayProfile zeroSpeed =
      Day([](CalcInputs&, TariffSettings& tariffs) { tariffs.TeisokuTensouSokudo = "0"; });
  EXPECT_EQ(
      NothingComputesText(zeroSpeed),
      QStringLiteral("どの時刻に開始しても計算できません。作者の予測しないエラーが発生しました。"));
  EXPECT_EQ(
      DaySummary(Day(kLetters)),
      QStringLiteral(
          "どの時刻に開始しても計算できません。未入力の項目があるなど、設定に誤りがあります。"));
}

// --- Names, numbers, the legend, the summary ----------------------------------------

TEST(DayReadoutTest, TheLegendNamesEachLineWithItsMinutes) {
  const DayProfile day = Day();
  EXPECT_EQ(LineCaption(day, LineKind::Teisoku), QStringLiteral("低速回線（82.1分）"));
  EXPECT_EQ(LineCaption(day, LineKind::Kousoku), QStringLiteral("高速回線（22.9分）"));
  EXPECT_EQ(LineCaption(Day(kLetters), LineKind::Teisoku), QStringLiteral("低速回線"));
}

TEST(DayReadoutTest, YenAreWrittenAsTheMainWindowWritesThem) {
  EXPECT_EQ(Yen(866.0), QStringLiteral("866円"));
  EXPECT_EQ(Yen(960.600036621094), QStringLiteral("960.600036621094円"));
  EXPECT_EQ(Yen(-200.0), QStringLiteral("-200円"));
  EXPECT_EQ(Yen(1e15), QStringLiteral("1E+15円"));
  EXPECT_EQ(HourText(3), QStringLiteral("3時"));
}

TEST(DayReadoutTest, TheSummaryForScreenReadersReadsBothLinesAndTheirMinutes) {
  EXPECT_EQ(DaySummary(Day()), QStringLiteral("低速回線は 03:00〜08:00 に開始すると最安の 866円。"
                                              "高速回線は 03:00〜08:00 に開始すると最安の 520円。"
                                              "アクセス時間は低速回線 82.1分、高速回線 22.9分。"));
}

TEST(DayReadoutTest, TheSummaryNamesNoCheapestStartOfAMeaninglessLine) {
  EXPECT_EQ(DaySummary(Day(kNegativeLowSpeed)),
            QStringLiteral("低速回線はアクセス時間が負になる設定です。"
                           "この回線の料金には意味がありません。"
                           "高速回線は 03:00〜08:00 に開始すると最安の 520円。"
                           "アクセス時間は低速回線 -80.4分、高速回線 22.9分。"));
}

TEST(DayReadoutTest, NamesTheTariffWindows) {
  EXPECT_EQ(WindowName(calc::DayWindow::HostYakan), QStringLiteral("ホスト夜間"));
  EXPECT_EQ(WindowName(calc::DayWindow::DenwaYakan), QStringLiteral("電話夜間"));
  EXPECT_EQ(WindowName(calc::DayWindow::DenwaShinya), QStringLiteral("電話深夜"));
}

}  // namespace
}  // namespace zopteran::ui
