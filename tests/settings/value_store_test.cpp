#include "settings/value_store.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "row_name.h"

namespace zopteran::settings {
namespace {

using calc::ValueId;

// The text of row i, "t0", "t1", ...: appended rather than "t" + a temporary,
// on which g++ 12 at -O3 reports a false -Wrestrict inside libstdc++
// (GCC bug 105329).
std::string RowText(std::size_t i) {
  std::string text = "t";
  text += std::to_string(i);
  return text;
}

// Every text is different, so two members filled from each other's value would fail here.
TEST(ValueStore, CalculationInputsComeFromTheirOwnValues) {
  ValueStore store;
  store.setText(ValueId::FileSize, "1");
  store.setText(ValueId::DefTimeJi, "2");
  store.setText(ValueId::DefTimeFun, "3");
  store.setText(ValueId::TimeH, "4");
  store.setText(ValueId::TimeM, "5");
  // Each of these three choices departs from the design values, where UnitOption1, JikokuOption0
  // and TeisokuTelOption0 are chosen. The results below therefore come from the calls and not from
  // the defaults.
  store.setChosen(ValueId::UnitOption0, true);
  store.setChosen(ValueId::JikokuOption1, true);
  store.setChosen(ValueId::TeisokuTelOption1, true);
  const calc::CalcInputs inputs = store.inputs();
  EXPECT_EQ(inputs.FileSize, "1");
  EXPECT_EQ(inputs.DefTimeJi, "2");
  EXPECT_EQ(inputs.DefTimeFun, "3");
  EXPECT_EQ(inputs.TimeH, "4");
  EXPECT_EQ(inputs.TimeM, "5");
  EXPECT_TRUE(inputs.UnitOption0);
  // JikokuOption0 was never cleared directly: choosing JikokuOption1 did it. KousokuTelOption0 is
  // true because its pair was left alone.
  EXPECT_FALSE(inputs.JikokuOption0);
  EXPECT_FALSE(inputs.TeisokuTelOption0);
  EXPECT_TRUE(inputs.KousokuTelOption0);
}

// Each tariff's value by hand, not through the table that the store itself
// is built from: a mixed-up row would otherwise agree with itself.
TEST(ValueStore, EveryTariffHasAMemberOfItsOwn) {
  using T = calc::TariffSettings;
  const std::pair<ValueId, std::string T::*> rows[] = {
      {ValueId::TeisokuHirumaRyoukin, &T::TeisokuHirumaRyoukin},
      {ValueId::TeisokuYakanRyoukin, &T::TeisokuYakanRyoukin},
      {ValueId::HostKijyunByou_Tei, &T::HostKijyunByou_Tei},
      {ValueId::TeisokuOverHead, &T::TeisokuOverHead},
      {ValueId::TeisokuTensouSokudo, &T::TeisokuTensouSokudo},
      {ValueId::KousokuHirumaRyoukin, &T::KousokuHirumaRyoukin},
      {ValueId::KousokuYakanRyoukin, &T::KousokuYakanRyoukin},
      {ValueId::HostKijyunByou_Kou, &T::HostKijyunByou_Kou},
      {ValueId::KousokuOverHead, &T::KousokuOverHead},
      {ValueId::KousokuTensouSokudo, &T::KousokuTensouSokudo},
      {ValueId::DenwaHirumaDai1, &T::DenwaHirumaDai1},
      {ValueId::DenwaHirumaDai2, &T::DenwaHirumaDai2},
      {ValueId::DenwaKijyunRyoukin, &T::DenwaKijyunRyoukin},
      {ValueId::DenwaYakanDai1, &T::DenwaYakanDai1},
      {ValueId::DenwaYakanDai2, &T::DenwaYakanDai2},
      {ValueId::DenwaYakanKaishiJi, &T::DenwaYakanKaishiJi},
      {ValueId::DenwaYakanKaishiFun, &T::DenwaYakanKaishiFun},
      {ValueId::DenwaYakanSyuuryouJi, &T::DenwaYakanSyuuryouJi},
      {ValueId::DenwaYakanSyuuryouFun, &T::DenwaYakanSyuuryouFun},
      {ValueId::DenwaShinyaDai1, &T::DenwaShinyaDai1},
      {ValueId::DenwaShinyaDai2, &T::DenwaShinyaDai2},
      {ValueId::DenwaShinyaKaishiJi, &T::DenwaShinyaKaishiJi},
      {ValueId::DenwaShinyaKaishiFun, &T::DenwaShinyaKaishiFun},
      {ValueId::DenwaShinyaSyuuryouJi, &T::DenwaShinyaSyuuryouJi},
      {ValueId::DenwaShinyaSyuuryouFun, &T::DenwaShinyaSyuuryouFun},
      {ValueId::HostYakanKaishiJi, &T::HostYakanKaishiJi},
      {ValueId::HostYakanKaishiFun, &T::HostYakanKaishiFun},
      {ValueId::HostYakanSyuuryouJi, &T::HostYakanSyuuryouJi},
      {ValueId::HostYakanSyuuryouFun, &T::HostYakanSyuuryouFun},
  };
  ValueStore store;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    store.setText(rows[i].first, RowText(i));
  }
  const T tariffs = store.tariffs();
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(tariffs.*rows[i].second, RowText(i)) << "row " << i;
  }
}

// The defaults exist in the store and in the default-constructed calculation structs, and the two
// must agree. The literals keep them from drifting together: KousokuTensouSokudo has to be "760"
// on both sides.
TEST(ValueStore, ANewStoreAndNewCalculationInputsHoldTheDesignValues) {
  const ValueStore store;
  const calc::CalcInputs design;
  const calc::CalcInputs inputs = store.inputs();
  EXPECT_EQ(inputs.FileSize, design.FileSize);
  EXPECT_EQ(inputs.DefTimeJi, "03");
  EXPECT_EQ(inputs.TimeH, "00");
  EXPECT_FALSE(inputs.UnitOption0);
  EXPECT_TRUE(inputs.JikokuOption0);
  EXPECT_EQ(store.tariffs().KousokuTensouSokudo, "760");
  EXPECT_EQ(calc::TariffSettings().KousokuTensouSokudo, "760");
  EXPECT_TRUE(store.chosen(ValueId::UnitOption1));
  // Top and Left occur in both sections of the file, so one edge is taken from each window: 1710
  // is Left under RYOUKIN, and 300 is Top under SETTEI.
  EXPECT_EQ(store.twips(ValueId::RyoukinLeft), 1710.0f);
  EXPECT_EQ(store.twips(ValueId::SetteiTop), 300.0f);
}

struct PairCase {
  const char* name;
  ValueId index0;
  ValueId index1;
};
using zopteran::testing::PrintTo;

class OptionPair : public ::testing::TestWithParam<PairCase> {};

TEST_P(OptionPair, ChoosingClearsThePartnerAndClearingLeavesIt) {
  const PairCase& c = GetParam();
  ValueStore store;
  // In the Unit pair this already moves the choice, since a new store has UnitOption1 chosen. In
  // the other pairs index 0 is the default, and the move comes with the next choice.
  store.setChosen(c.index0, true);
  EXPECT_TRUE(store.chosen(c.index0));
  EXPECT_FALSE(store.chosen(c.index1));
  store.setChosen(c.index1, true);
  EXPECT_FALSE(store.chosen(c.index0));
  EXPECT_TRUE(store.chosen(c.index1));
  // Clearing does not hand the choice back to the partner, so a pair may end with neither option
  // chosen.
  store.setChosen(c.index1, false);
  EXPECT_FALSE(store.chosen(c.index0));
  EXPECT_FALSE(store.chosen(c.index1));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, OptionPair,
    ::testing::Values(
        PairCase{"Unit", ValueId::UnitOption0, ValueId::UnitOption1},
        PairCase{"Jikoku", ValueId::JikokuOption0, ValueId::JikokuOption1},
        PairCase{"TeisokuTel", ValueId::TeisokuTelOption0, ValueId::TeisokuTelOption1},
        PairCase{"KousokuTel", ValueId::KousokuTelOption0, ValueId::KousokuTelOption1}),
    zopteran::testing::RowName());

// A text read from the file is written back as the bytes it was read as
// until its text changes; changed back, it is those bytes again.
TEST(ValueStore, LoadedBytesAreStoredWhileTheirTextStands) {
  ValueStore store;
  // The bytes from the file come first, then the same text in UTF-8. Here the two differ, so the
  // checks can tell which one a call returns.
  store.setLoadedText(ValueId::DenwaKijyunRyoukin, "\x8F\x5C", "\xE5\x8D\x81");  // 十 in CP932
  EXPECT_EQ(store.text(ValueId::DenwaKijyunRyoukin), "\xE5\x8D\x81");
  EXPECT_EQ(store.storedText(ValueId::DenwaKijyunRyoukin), "\x8F\x5C");
  store.setText(ValueId::DenwaKijyunRyoukin, "12");
  EXPECT_EQ(store.storedText(ValueId::DenwaKijyunRyoukin), "12");
  // The store must still remember the loaded pair after the change to "12", as the original bytes
  // return without another load.
  store.setText(ValueId::DenwaKijyunRyoukin, "\xE5\x8D\x81");
  EXPECT_EQ(store.storedText(ValueId::DenwaKijyunRyoukin), "\x8F\x5C");
  // Another value never loaded stores its text.
  store.setText(ValueId::DenwaYakanDai1, "\xE5\x8D\x81");
  EXPECT_EQ(store.storedText(ValueId::DenwaYakanDai1), "\xE5\x8D\x81");
}

}  // namespace
}  // namespace zopteran::settings
