#include "calc/calculate_charges.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "row_name.h"

namespace zopteran::calc {
namespace {

// Default construction supplies the initial texts, so a case has to name only the fields it
// changes.
struct Setup {
  CalcInputs inputs;
  TariffSettings tariffs;
};

using Change = std::function<void(Setup&)>;

// One run: what to change from the initial texts, the labels it writes (in
// order; the rest keep their old texts) and how it fails, if it does.
struct ChargeCase {
  // Becomes part of the test name through CaseName, so GoogleTest needs it to be unique within its
  // suite and made of letters, digits or underscores.
  const char* name;
  Change change;
  // For a failing run these are the labels written before the fault, so the list is a prefix of
  // the four.
  std::vector<std::string> writes;
  std::optional<CalcError> error = std::nullopt;  // none: the run completes
};

using zopteran::testing::PrintTo;

// Uses EXPECT throughout, so one run reports a wrong error and wrong texts together. It also holds
// complete() to its meaning: true exactly when there is no error.
void ExpectOutcome(const ChargeCase& c) {
  Setup setup;
  c.change(setup);
  const CalcOutcome outcome = CalculateCharges(setup.inputs, setup.tariffs);
  EXPECT_EQ(outcome.error, c.error);
  EXPECT_EQ(outcome.complete(), !c.error.has_value());
  // Only the first writeCount texts were written by the run; the remaining entries are left out of
  // the comparison.
  const std::vector<std::string> written(outcome.texts.begin(),
                                         outcome.texts.begin() + outcome.writeCount);
  EXPECT_EQ(written, c.writes);
}

std::string CaseName(const ::testing::TestParamInfo<ChargeCase>& info) {
  return info.param.name;
}

// The typed time, as with "別時刻" chosen.
Change At(const char* hour, const char* minute) {
  // The lambda captures the pointers, not the characters, so the texts must outlive the Change;
  // callers pass string literals.
  return [=](Setup& s) {
    s.inputs.JikokuOption0 = false;
    s.inputs.DefTimeJi = hour;
    s.inputs.DefTimeFun = minute;
  };
}

Change Kilobytes(const char* size) {
  return [=](Setup& s) {
    // With this option set the size is multiplied by 1024; cases that leave it alone give the size
    // in bytes.
    s.inputs.UnitOption0 = true;
    s.inputs.FileSize = size;
  };
}

// Applies the changes in argument order, so where both set the same field the second one wins.
Change Both(Change first, Change second) {
  return [=](Setup& s) {
    first(s);
    second(s);
  };
}

// The same as Both, since Change is this very function type; the separate name marks an inline
// tweak added to a prepared change.
Change Also(Change first, std::function<void(Setup&)> more) {
  return Both(first, more);
}

// 14:30 lies outside the host night and both phone windows, so the Hiruma fields are the ones
// selected.
const Change kAfternoon = At("14", "30");

class WorkedExampleTest : public ::testing::TestWithParam<ChargeCase> {};
TEST_P(WorkedExampleTest, WritesAllFourLabels) {
  ExpectOutcome(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    InitialTariffs, WorkedExampleTest,
    ::testing::Values(
        ChargeCase{"StartUp", [](Setup&) {}, {"0.9", "0.5", "20", "35"}, std::nullopt},
        ChargeCase{"KilobytesInTheAfternoon",
                   Both(Kilobytes("1000"), kAfternoon),
                   {"82.1", "22.9", "1100", "655"},
                   std::nullopt},
        ChargeCase{"NightPhoneLowSpeedDai2",
                   Also(Both(Kilobytes("1000"), At("20", "00")),
                        [](Setup& s) { s.inputs.TeisokuTelOption0 = false; }),
                   {"82.1", "22.9", "1370", "655"},
                   std::nullopt},
        ChargeCase{"HostNightRates",
                   Both(Kilobytes("1000"), At("05", "00")),
                   {"82.1", "22.9", "866", "520"},
                   std::nullopt},
        // As a Japanese input method types them: the same results.
        ChargeCase{"FullWidthKilobytesInTheAfternoon",
                   Both(Kilobytes("\uFF11\uFF10\uFF10\uFF10"), At("\uFF11\uFF14", "\uFF13\uFF10")),
                   {"82.1", "22.9", "1100", "655"},
                   std::nullopt},
        ChargeCase{"FullWidthBillingUnit",
                   Also(Both(Kilobytes("1000"), kAfternoon),
                        [](Setup& s) {
                          s.tariffs.HostKijyunByou_Tei = "\uFF16\uFF10";
                          s.tariffs.HostKijyunByou_Kou = "\u3000\uFF16\uFF10";
                        }),
                   {"82.1", "22.9", "1100", "655"},
                   std::nullopt},
        ChargeCase{"BytesAtEndOfHostNight",
                   Also(At("12", "00"), [](Setup& s) { s.inputs.FileSize = "500000"; }),
                   {"40.5", "11.4", "468", "260"},
                   std::nullopt}),
    CaseName);

// The initial file size is zero, so the overhead alone is the access time and a case can set the
// low-speed seconds directly.
Change LowOverHead(const char* seconds) {
  return Also(kAfternoon, [=](Setup& s) { s.tariffs.TeisokuOverHead = seconds; });
}

class ChargeRuleTest : public ::testing::TestWithParam<ChargeCase> {};
TEST_P(ChargeRuleTest, WritesAllFourLabels) {
  ExpectOutcome(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ChargeRuleTest,
    ::testing::Values(
        ChargeCase{"MinutesCutNotRounded", LowOverHead("55"), {"0.9", "0.5", "20", "35"}},
        ChargeCase{"WholeMinutesWithoutPoint", LowOverHead("120"), {"2", "0.5", "30", "35"}},
        ChargeCase{"ExactCallUnitCountsTwo", LowOverHead("180"), {"3", "0.5", "50", "35"}},
        ChargeCase{"HostUnitsHalfRoundsUp", LowOverHead("90"), {"1.5", "0.5", "30", "35"}},
        ChargeCase{"HostUnitsBelowHalfRoundDown", LowOverHead("89"), {"1.4", "0.5", "20", "35"}},
        ChargeCase{"ZeroHostUnitsRaisedToOne", LowOverHead("20"), {"0.3", "0.5", "20", "35"}},
        ChargeCase{"NegativeNotRefused",
                   Also(At("00", "00"), [](Setup& s) { s.tariffs.TeisokuOverHead = "-100"; }),
                   {"-1.7", "0.5", "-20", "35"}},
        ChargeCase{"ExponentFormBeyondSevenDigits",
                   Also(Both(Kilobytes("99999999"), kAfternoon),
                        [](Setup& s) { s.tariffs.TeisokuTensouSokudo = "1"; }),
                   {"1.706667E+09", "2245614", "22755554944", "63625742"}},
        ChargeCase{"HostChargeIsFloatProduct",
                   Also(Both(Kilobytes("1000"), kAfternoon),
                        [](Setup& s) { s.tariffs.TeisokuHirumaRyoukin = "8.3"; }),
                   {"82.1", "22.9", "960.600036621094", "655"}},
        ChargeCase{"TypedTimeIgnoredWhileClockChosen",
                   [](Setup& s) { s.inputs.DefTimeJi = "abc"; },
                   {"0.9", "0.5", "20", "35"}},
        ChargeCase{"ClockIgnoredWhileTypedTimeChosen",
                   Also(kAfternoon, [](Setup& s) { s.inputs.TimeH = ""; }),
                   {"0.9", "0.5", "20", "35"}},
        ChargeCase{"UnselectedHostRateNotConverted",
                   Also(kAfternoon, [](Setup& s) { s.tariffs.TeisokuYakanRyoukin = ""; }),
                   {"0.9", "0.5", "20", "35"}},
        ChargeCase{"UnselectedClassNotConverted",
                   Also(kAfternoon, [](Setup& s) { s.tariffs.DenwaHirumaDai2 = "0"; }),
                   {"0.9", "0.5", "20", "35"}},
        ChargeCase{"UnselectedBandNotConverted",
                   Also(At("01", "00"),
                        [](Setup& s) {
                          s.inputs.KousokuTelOption0 = false;
                          s.tariffs.DenwaHirumaDai2 = "0";
                        }),
                   {"0.9", "0.5", "20", "35"}},
        ChargeCase{"NightWindowNotConvertedInLateNight",
                   Also(At("01", "00"), [](Setup& s) { s.tariffs.DenwaYakanKaishiJi = ""; }),
                   {"0.9", "0.5", "20", "35"}},
        // Only the 32-bit fields are limited to the float range.
        ChargeCase{"HugeBillingUnitIsJustLong",
                   Also(kAfternoon, [](Setup& s) { s.tariffs.HostKijyunByou_Tei = "1e300"; }),
                   {"0.9", "0.5", "20", "35"}},
        // 48574612 seconds by 31 is 1566922.97, whose nearest float is 1566923:
        // 1566924 call units, one more than a double quotient gives.
        ChargeCase{"CallUnitsInFloat",
                   Also(Both(Kilobytes("59152600"), kAfternoon),
                        [](Setup& s) {
                          s.tariffs.TeisokuTensouSokudo = "1247";
                          s.tariffs.TeisokuOverHead = "223";
                          s.tariffs.DenwaHirumaDai1 = "31";
                        }),
                   {"809576.8", "1328340", "23765010", "58918300"}},
        // 52232536 seconds by 6 rounds up to the float 8705423; cut in double
        // it would be 8705422 tenths, "870542.2".
        ChargeCase{"MinutesInFloat",
                   Also(Both(Kilobytes("63810656"), kAfternoon),
                        [](Setup& s) {
                          s.tariffs.TeisokuTensouSokudo = "1251";
                          s.tariffs.TeisokuOverHead = "633";
                        }),
                   {"870542.3", "1432942", "11607230", "40600032"}},
        // As a float 92.2 is 92.19999695, which would make the access seconds
        // 863136 instead of 863135.9375 and the minutes "14385.6".
        ChargeCase{"SpeedConvertedInDouble",
                   Also(Both(Kilobytes("77711"), kAfternoon),
                        [](Setup& s) { s.tariffs.TeisokuTensouSokudo = "92.2"; }),
                   {"14385.5", "1745.5", "191820", "49470"}},
        // 28 call units of 8.3 yen; the float 8.3 would show "1052.40000534058".
        ChargeCase{"CallChargeConvertedInDouble",
                   Also(Both(Kilobytes("1000"), kAfternoon),
                        [](Setup& s) { s.tariffs.DenwaKijyunRyoukin = "8.3"; }),
                   {"82.1", "22.9", "1052.4", "641.4"}},
        // Empty, unlike "0", fails whenever it is converted at all.
        ChargeCase{"EmptyUnselectedClassNotConverted",
                   Also(kAfternoon, [](Setup& s) { s.tariffs.DenwaHirumaDai2 = ""; }),
                   {"0.9", "0.5", "20", "35"}},
        ChargeCase{"EmptyUnselectedBandsNotConverted",
                   Also(At("01", "00"),
                        [](Setup& s) {
                          s.inputs.KousokuTelOption0 = false;
                          s.tariffs.DenwaHirumaDai1 = "";
                          s.tariffs.DenwaHirumaDai2 = "";
                          s.tariffs.DenwaYakanDai1 = "";
                          s.tariffs.DenwaYakanDai2 = "";
                        }),
                   {"0.9", "0.5", "20", "35"}}),
    CaseName);

// Takes a pointer to member so one helper can spoil whichever tariff text a case names. The
// afternoon is set first, which makes the Hiruma fields the selected ones; a bad text in an
// unselected field would not fail.
Change Tariff(std::string TariffSettings::*field, const char* text) {
  return Also(kAfternoon, [=](Setup& s) { s.tariffs.*field = text; });
}

// The field is set after the afternoon time, so a case may replace DefTimeJi itself, as
// TimeBeyondFloat does: its "1e39" overwrites the "14".
Change Input(std::string CalcInputs::*field, const char* text) {
  return Also(kAfternoon, [=](Setup& s) { s.inputs.*field = text; });
}

const std::vector<std::string> kNoWrites;
// Both minutes labels are written before either charge is worked out, so a fault in the low-speed
// charge leaves exactly these two.
const std::vector<std::string> kMinutesOnly{"0.9", "0.5"};

class ChargeFailureTest : public ::testing::TestWithParam<ChargeCase> {};
TEST_P(ChargeFailureTest, StopsAtTheFirstFailure) {
  ExpectOutcome(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ChargeFailureTest,
    ::testing::Values(
        ChargeCase{"EmptyFileSize", Input(&CalcInputs::FileSize, ""), kNoWrites,
                   CalcError::TypeMismatch},
        ChargeCase{"LettersInFileSize", Input(&CalcInputs::FileSize, "abc"), kNoWrites,
                   CalcError::TypeMismatch},
        ChargeCase{"ZeroSpeedZeroSize", Tariff(&TariffSettings::TeisokuTensouSokudo, "0"),
                   kNoWrites, CalcError::Overflow},
        ChargeCase{"ZeroSpeed",
                   Also(Tariff(&TariffSettings::TeisokuTensouSokudo, "0"),
                        [](Setup& s) { s.inputs.FileSize = "10"; }),
                   kNoWrites, CalcError::Other},
        ChargeCase{"EmptyLowBillingUnit", Tariff(&TariffSettings::HostKijyunByou_Tei, ""),
                   kMinutesOnly, CalcError::TypeMismatch},
        ChargeCase{"ZeroHighBillingUnit", Tariff(&TariffSettings::HostKijyunByou_Kou, "0"),
                   kMinutesOnly, CalcError::Other},
        ChargeCase{"ZeroHighBillingUnitZeroSeconds",
                   Also(Tariff(&TariffSettings::HostKijyunByou_Kou, "0"),
                        [](Setup& s) { s.tariffs.KousokuOverHead = "0"; }),
                   {"0.9", "0"},
                   CalcError::Overflow},
        ChargeCase{"ZeroHighCallUnitDai2",
                   Also(Tariff(&TariffSettings::DenwaHirumaDai2, "0"),
                        [](Setup& s) { s.inputs.KousokuTelOption0 = false; }),
                   {"0.9", "0.5", "20"},
                   CalcError::Other},
        ChargeCase{"EmptyCallUnitCharge", Tariff(&TariffSettings::DenwaKijyunRyoukin, ""),
                   kMinutesOnly, CalcError::TypeMismatch},
        ChargeCase{"FirstFaultDecidesSizeBeforeBillingUnit",
                   Also(Input(&CalcInputs::FileSize, "abc"),
                        [](Setup& s) { s.tariffs.HostKijyunByou_Tei = "0"; }),
                   kNoWrites, CalcError::TypeMismatch},
        ChargeCase{"FirstFaultDecidesDivisionBeforeOverhead",
                   Also(Tariff(&TariffSettings::TeisokuTensouSokudo, "0"),
                        [](Setup& s) {
                          s.inputs.FileSize = "5";
                          s.tariffs.TeisokuOverHead = "";
                        }),
                   kNoWrites, CalcError::Other},
        ChargeCase{"EmptyNightWindowInTheAfternoon",
                   Also(At("14", "00"), [](Setup& s) { s.tariffs.DenwaYakanKaishiJi = ""; }),
                   kNoWrites, CalcError::TypeMismatch},
        ChargeCase{"EmptyClockLabel", [](Setup& s) { s.inputs.TimeM = ""; }, kNoWrites,
                   CalcError::TypeMismatch},
        ChargeCase{"TimeBeforeEverythingElse",
                   [](Setup& s) {
                     s.inputs.TimeH = "x";
                     s.tariffs.TeisokuTensouSokudo = "0";
                   },
                   kNoWrites, CalcError::TypeMismatch},
        ChargeCase{"TimeBeyondFloat", Input(&CalcInputs::DefTimeJi, "1e39"), kNoWrites,
                   CalcError::Overflow},
        ChargeCase{"SelectedRateEmptyAtNight",
                   Also(At("05", "00"), [](Setup& s) { s.tariffs.TeisokuYakanRyoukin = ""; }),
                   kNoWrites, CalcError::TypeMismatch},
        ChargeCase{"RateBeyondFloat", Tariff(&TariffSettings::TeisokuHirumaRyoukin, "1e39"),
                   kNoWrites, CalcError::Overflow},
        ChargeCase{"LowRateConvertedBeforeHigh",
                   Also(Tariff(&TariffSettings::TeisokuHirumaRyoukin, "1e39"),
                        [](Setup& s) { s.tariffs.KousokuHirumaRyoukin = ""; }),
                   kNoWrites, CalcError::Overflow},
        ChargeCase{"RatesBeforeCallUnitLengths",
                   Also(Tariff(&TariffSettings::KousokuHirumaRyoukin, ""),
                        [](Setup& s) { s.tariffs.DenwaHirumaDai1 = "1e39"; }),
                   kNoWrites, CalcError::TypeMismatch},
        ChargeCase{"CallUnitLengthBeyondFloat", Tariff(&TariffSettings::DenwaHirumaDai1, "1e39"),
                   kNoWrites, CalcError::Overflow},
        ChargeCase{"LowCallUnitLengthConvertedBeforeHigh",
                   Also(Tariff(&TariffSettings::DenwaHirumaDai1, "1e39"),
                        [](Setup& s) {
                          s.inputs.KousokuTelOption0 = false;
                          s.tariffs.DenwaHirumaDai2 = "";
                        }),
                   kNoWrites, CalcError::Overflow},
        // By line, not by class: the low-speed line's 第二 field still comes first.
        ChargeCase{"LowDai2CallUnitLengthConvertedBeforeHighDai1",
                   Also(Tariff(&TariffSettings::DenwaHirumaDai2, "1e39"),
                        [](Setup& s) {
                          s.inputs.TeisokuTelOption0 = false;
                          s.tariffs.DenwaHirumaDai1 = "";
                        }),
                   kNoWrites, CalcError::Overflow},
        // The time's steps come before everything the time does not change.
        ChargeCase{"RateBeforeFileSize",
                   Also(Tariff(&TariffSettings::TeisokuHirumaRyoukin, "1e39"),
                        [](Setup& s) { s.inputs.FileSize = "abc"; }),
                   kNoWrites, CalcError::Overflow},
        ChargeCase{"CallUnitLengthBeforeBillingUnit",
                   Also(Tariff(&TariffSettings::DenwaHirumaDai1, ""),
                        // A char, not "0": g++ 12 at -O3 reports a false -Wrestrict
                        // on this one-letter literal (GCC bug 105329).
                        [](Setup& s) { s.tariffs.HostKijyunByou_Tei = '0'; }),
                   kNoWrites, CalcError::TypeMismatch},
        ChargeCase{"HighBillingUnitBeforeCallUnitCharge",
                   Also(Tariff(&TariffSettings::HostKijyunByou_Kou, "0"),
                        [](Setup& s) { s.tariffs.DenwaKijyunRyoukin = ""; }),
                   kMinutesOnly, CalcError::Other},
        ChargeCase{"SizeTimesKilobyteBeyondDouble", Also(Kilobytes("1e308"), kAfternoon), kNoWrites,
                   CalcError::Overflow},
        ChargeCase{"AccessSecondsBeyondFloat", Input(&CalcInputs::FileSize, "1e300"), kNoWrites,
                   CalcError::Overflow},
        ChargeCase{"HighSpeedLineFailsBeforeAnyWrite",
                   Tariff(&TariffSettings::KousokuOverHead, "x"), kNoWrites,
                   CalcError::TypeMismatch},
        ChargeCase{"HostUnitsBeyondFloat", Tariff(&TariffSettings::HostKijyunByou_Tei, "1e-300"),
                   kMinutesOnly, CalcError::Overflow},
        ChargeCase{"HostChargeBeyondFloat", Tariff(&TariffSettings::HostKijyunByou_Tei, "1e-36"),
                   kMinutesOnly, CalcError::Overflow},
        ChargeCase{"HighHostChargeBeyondFloat",
                   Tariff(&TariffSettings::HostKijyunByou_Kou, "1e-37"),
                   {"0.9", "0.5", "20"},
                   CalcError::Overflow},
        ChargeCase{"PhoneChargeBeyondDouble",
                   Also(Tariff(&TariffSettings::DenwaKijyunRyoukin, "1e308"),
                        [](Setup& s) { s.tariffs.TeisokuOverHead = "180"; }),
                   {"3", "0.5"},
                   CalcError::Overflow}),
    CaseName);

}  // namespace
}  // namespace zopteran::calc
