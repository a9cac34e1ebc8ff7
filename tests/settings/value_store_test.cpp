#include "settings/value_store.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "row_name.h"

namespace zopteran::settings {
namespace {

using calc::ValueId;

TEST(ValueStore, CalculationInputsComeFromTheirOwnValues) {
  ValueStore store;
  store.setText(ValueId::FileSize, "1");
  store.setText(ValueId::DefTimeJi, "2");
  store.setText(ValueId::DefTimeFun, "3");
  store.setText(ValueId::TimeH, "4");
  store.setText(ValueId::TimeM, "5");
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
  EXPECT_FALSE(inputs.JikokuOption0);
  EXPECT_FALSE(inputs.TeisokuTelOption0);
  EXPECT_TRUE(inputs.KousokuTelOption0);
}

TEST(ValueStore, EveryTariffHasAMemberOfItsOwn) {
  ValueStore store;
  std::set<std::string> given;
  for (const calc::StoredValue& row : calc::kStoredValues) {
    if (!row.tariff) continue;
    store.setText(row.id, std::string(row.key));
    given.insert(std::string(row.key));
  }
  const calc::TariffSettings tariffs = store.tariffs();
  std::set<std::string> taken;
  for (const calc::StoredValue& row : calc::kStoredValues) {
    if (row.tariff) taken.insert(tariffs.*row.tariff);
  }
  EXPECT_EQ(given.size(), 29u);
  EXPECT_EQ(taken, given);
  // Two members by name, as the calculation reads them.
  EXPECT_EQ(tariffs.DenwaKijyunRyoukin, "DenwaKijyunRyoukin");
  EXPECT_EQ(tariffs.HostYakanSyuuryouFun, "HostYakanSyuuryouFun");
}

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
  EXPECT_EQ(store.twips(ValueId::RyoukinLeft), 1710.0f);
  EXPECT_EQ(store.twips(ValueId::SetteiTop), 300.0f);
}

struct PairCase {
  const char* name;
  ValueId index0;
  ValueId index1;
};
void PrintTo(const PairCase& c, std::ostream* os) {
  *os << c.name;
}

class OptionPair : public ::testing::TestWithParam<PairCase> {};

TEST_P(OptionPair, ChoosingClearsThePartnerAndClearingLeavesIt) {
  const PairCase& c = GetParam();
  ValueStore store;
  store.setChosen(c.index0, true);
  EXPECT_TRUE(store.chosen(c.index0));
  EXPECT_FALSE(store.chosen(c.index1));
  store.setChosen(c.index1, true);
  EXPECT_FALSE(store.chosen(c.index0));
  EXPECT_TRUE(store.chosen(c.index1));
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
  store.setLoadedText(ValueId::DenwaKijyunRyoukin, "\x8F\x5C", "\xE5\x8D\x81");  // 十 in CP932
  EXPECT_EQ(store.text(ValueId::DenwaKijyunRyoukin), "\xE5\x8D\x81");
  EXPECT_EQ(store.storedText(ValueId::DenwaKijyunRyoukin), "\x8F\x5C");
  store.setText(ValueId::DenwaKijyunRyoukin, "12");
  EXPECT_EQ(store.storedText(ValueId::DenwaKijyunRyoukin), "12");
  store.setText(ValueId::DenwaKijyunRyoukin, "\xE5\x8D\x81");
  EXPECT_EQ(store.storedText(ValueId::DenwaKijyunRyoukin), "\x8F\x5C");
  // Another value never loaded stores its text.
  store.setText(ValueId::DenwaYakanDai1, "\xE5\x8D\x81");
  EXPECT_EQ(store.storedText(ValueId::DenwaYakanDai1), "\xE5\x8D\x81");
}

}  // namespace
}  // namespace zopteran::settings
