#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "calc/host_band.h"
#include "calc/phone_band.h"
#include "calc/time_window.h"
#include "row_name.h"

namespace zopteran::calc {
namespace {

struct BandCase {
  const char* name;
  // Hour and minute stay text because DecimalHour takes the texts as typed and does the conversion
  // itself.
  const char* hour;
  const char* minute;
  HostBand host;
  PhoneBand phone;
};

using zopteran::testing::PrintTo;

class DayTableTest : public ::testing::TestWithParam<BandCase> {};

// The bands over one day with the windows a new settings window starts with.
TEST_P(DayTableTest, ClassifiesWithInitialWindows) {
  const BandCase& c = GetParam();
  const TariffSettings tariffs;
  const Checked<float> t = DecimalHour(c.hour, c.minute);
  // ASSERT leaves the test here on failure, so the value is not read from a failed result below.
  ASSERT_TRUE(t.ok());
  const Checked<HostBand> host = ClassifyHostBand(*t, tariffs);
  ASSERT_TRUE(host.ok());
  EXPECT_EQ(*host, c.host);
  const Checked<PhoneBand> phone = ClassifyPhoneBand(*t, tariffs);
  ASSERT_TRUE(phone.ok());
  EXPECT_EQ(*phone, c.phone);
}

// Both ends of a window belong to it: host night runs from 03:00 through 12:00, so 12:01 is back
// at the day rate. Late night wraps past midnight, from 23:00 through 08:00. Hours and minutes are
// not held to clock values: 25:00 is 25.0, still past the 23:00 start, and 10:90 is 10 + 90 / 60 =
// 11.5, inside host night.
INSTANTIATE_TEST_SUITE_P(
    Times, DayTableTest,
    ::testing::Values(BandCase{"Midnight", "00", "00", HostBand::Hiruma, PhoneBand::Shinya},
                      BandCase{"BeforeHostNight", "02", "59", HostBand::Hiruma, PhoneBand::Shinya},
                      BandCase{"HostNightStart", "03", "00", HostBand::Yakan, PhoneBand::Shinya},
                      BandCase{"LateNightEnd", "08", "00", HostBand::Yakan, PhoneBand::Shinya},
                      BandCase{"AfterLateNight", "08", "01", HostBand::Yakan, PhoneBand::Hiruma},
                      BandCase{"HostNightEnd", "12", "00", HostBand::Yakan, PhoneBand::Hiruma},
                      BandCase{"AfterHostNight", "12", "01", HostBand::Hiruma, PhoneBand::Hiruma},
                      BandCase{"Afternoon", "14", "30", HostBand::Hiruma, PhoneBand::Hiruma},
                      BandCase{"BeforeNight", "18", "59", HostBand::Hiruma, PhoneBand::Hiruma},
                      BandCase{"NightStart", "19", "00", HostBand::Hiruma, PhoneBand::Yakan},
                      BandCase{"NightLastMinute", "22", "59", HostBand::Hiruma, PhoneBand::Yakan},
                      // End of the night window and start of late night: late
                      // night is tested first.
                      BandCase{"BothPhoneWindows", "23", "00", HostBand::Hiruma, PhoneBand::Shinya},
                      BandCase{"LastMinute", "23", "59", HostBand::Hiruma, PhoneBand::Shinya},
                      BandCase{"HourBeyondDay", "25", "00", HostBand::Hiruma, PhoneBand::Shinya},
                      BandCase{"MinuteBeyondHour", "10", "90", HostBand::Yakan, PhoneBand::Hiruma}),
    zopteran::testing::RowName());

// Although both ends normally count, equal start and end texts match nothing: even 0.0, exactly on
// both ends of 00:00 to 00:00, is Hiruma.
TEST(ClassifyHostBand, EmptyWindowMeansDayRateAllDay) {
  TariffSettings tariffs;
  tariffs.HostYakanKaishiJi = "00";
  tariffs.HostYakanSyuuryouJi = "00";
  for (const float t : {0.0f, 3.0f, 12.0f, 23.5f}) {
    const Checked<HostBand> host = ClassifyHostBand(t, tariffs);
    ASSERT_TRUE(host.ok());
    EXPECT_EQ(*host, HostBand::Hiruma) << t;
  }
}

TEST(ClassifyPhoneBand, EmptyLateNightWindowLeavesNightAndDay) {
  TariffSettings tariffs;
  tariffs.DenwaShinyaSyuuryouJi = "23";  // 23:00 to 23:00
  const auto band = [&](float t) { return *ClassifyPhoneBand(t, tariffs); };
  EXPECT_EQ(band(1.0f), PhoneBand::Hiruma);
  EXPECT_EQ(band(20.0f), PhoneBand::Yakan);
  EXPECT_EQ(band(23.0f), PhoneBand::Yakan);
}

// At 14.0 the late-night test fails to match, so the empty night start is converted and gives
// TypeMismatch; at 1.0 late night already matches and the bad text is not reached.
TEST(ClassifyPhoneBand, NightWindowIsConvertedOnlyOutsideLateNight) {
  TariffSettings tariffs;
  tariffs.DenwaYakanKaishiJi = "";
  const Checked<PhoneBand> afternoon = ClassifyPhoneBand(14.0f, tariffs);
  ASSERT_FALSE(afternoon.ok());
  EXPECT_EQ(afternoon.error(), CalcError::TypeMismatch);
  const Checked<PhoneBand> night = ClassifyPhoneBand(1.0f, tariffs);
  ASSERT_TRUE(night.ok());
  EXPECT_EQ(*night, PhoneBand::Shinya);
}

// The late-night window is needed before the night window can be considered, so its bad end minute
// fails even for 14.0, which lies in neither window.
TEST(ClassifyPhoneBand, BadLateNightWindowFailsAtAnyTime) {
  TariffSettings tariffs;
  tariffs.DenwaShinyaSyuuryouFun = "abc";
  const Checked<PhoneBand> band = ClassifyPhoneBand(14.0f, tariffs);
  ASSERT_FALSE(band.ok());
  EXPECT_EQ(band.error(), CalcError::TypeMismatch);
}

// Each tariff holds its own name, so the selection can be read off the result.
TariffSettings NamedTariffs() {
  TariffSettings t;
  // None of these texts is a number, so the tests using them also show that the selected text
  // comes back unconverted.
  t.TeisokuHirumaRyoukin = "TeisokuHirumaRyoukin";
  t.TeisokuYakanRyoukin = "TeisokuYakanRyoukin";
  t.KousokuHirumaRyoukin = "KousokuHirumaRyoukin";
  t.KousokuYakanRyoukin = "KousokuYakanRyoukin";
  t.DenwaHirumaDai1 = "DenwaHirumaDai1";
  t.DenwaHirumaDai2 = "DenwaHirumaDai2";
  t.DenwaYakanDai1 = "DenwaYakanDai1";
  t.DenwaYakanDai2 = "DenwaYakanDai2";
  t.DenwaShinyaDai1 = "DenwaShinyaDai1";
  t.DenwaShinyaDai2 = "DenwaShinyaDai2";
  return t;
}

TEST(HostRateText, SelectsByBandAndLine) {
  const TariffSettings t = NamedTariffs();
  EXPECT_EQ(HostRateText(HostBand::Hiruma, LineKind::Teisoku, t), "TeisokuHirumaRyoukin");
  EXPECT_EQ(HostRateText(HostBand::Yakan, LineKind::Teisoku, t), "TeisokuYakanRyoukin");
  EXPECT_EQ(HostRateText(HostBand::Hiruma, LineKind::Kousoku, t), "KousokuHirumaRyoukin");
  EXPECT_EQ(HostRateText(HostBand::Yakan, LineKind::Kousoku, t), "KousokuYakanRyoukin");
}

TEST(CallUnitLengthText, SelectsByBandAndClass) {
  const TariffSettings t = NamedTariffs();
  EXPECT_EQ(CallUnitLengthText(PhoneBand::Shinya, PhoneClass::Dai1, t), "DenwaShinyaDai1");
  EXPECT_EQ(CallUnitLengthText(PhoneBand::Shinya, PhoneClass::Dai2, t), "DenwaShinyaDai2");
  EXPECT_EQ(CallUnitLengthText(PhoneBand::Yakan, PhoneClass::Dai1, t), "DenwaYakanDai1");
  EXPECT_EQ(CallUnitLengthText(PhoneBand::Yakan, PhoneClass::Dai2, t), "DenwaYakanDai2");
  EXPECT_EQ(CallUnitLengthText(PhoneBand::Hiruma, PhoneClass::Dai1, t), "DenwaHirumaDai1");
  EXPECT_EQ(CallUnitLengthText(PhoneBand::Hiruma, PhoneClass::Dai2, t), "DenwaHirumaDai2");
}

}  // namespace
}  // namespace zopteran::calc
