#include "ui/settings_bridge.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <limits>

#include "ui/main_window.h"
#include "ui/settei_window.h"
#include "ui_fixture.h"

namespace zopteran::ui {
namespace {

using settings::StoredWindow;

class SettingsBridgeTest : public testing::UiTest {
 protected:
  MainWindow main_;
  SetteiWindow settei_{&main_};
  SettingsBridge bridge_{main_, settei_};
};

TEST_F(SettingsBridgeTest, FieldsOfBothWindowsByTheirKey) {
  bridge_.setFieldText("FileSize", "1234");
  bridge_.setFieldText("DenwaKijyunRyoukin", "12");
  EXPECT_EQ(main_.findChild<QLineEdit*>("FileSize")->text(), "1234");
  EXPECT_EQ(settei_.field("DenwaKijyunRyoukin")->text(), "12");
  EXPECT_EQ(bridge_.fieldText("DefTimeJi"), "03");
  EXPECT_EQ(bridge_.fieldText("HostYakanSyuuryouJi"), "12");
}

TEST_F(SettingsBridgeTest, ChoosingClearsThePartnerAndClearingLeavesIt) {
  bridge_.setOptionChosen("UnitOption(0)", true);
  EXPECT_TRUE(bridge_.optionChosen("UnitOption(0)"));
  EXPECT_FALSE(bridge_.optionChosen("UnitOption(1)"));
  bridge_.setOptionChosen("UnitOption(0)", false);
  EXPECT_FALSE(bridge_.optionChosen("UnitOption(0)"));
  EXPECT_FALSE(bridge_.optionChosen("UnitOption(1)"));
}

TEST_F(SettingsBridgeTest, WindowEdgesInScreenTwips) {
  bridge_.setWindowTop(StoredWindow::Ryoukin, 1500.0f);
  bridge_.setWindowLeft(StoredWindow::Ryoukin, 3007.0f);  // 200.47 pixels
  bridge_.setWindowTop(StoredWindow::Settei, -450.0f);
  bridge_.setWindowLeft(StoredWindow::Settei, 60.0f);
  EXPECT_EQ(main_.pos(), QPoint(200, 100));
  EXPECT_EQ(settei_.pos(), QPoint(4, -30));
  EXPECT_EQ(bridge_.windowLeft(StoredWindow::Ryoukin), 3000.0f);
  EXPECT_EQ(bridge_.windowTop(StoredWindow::Settei), -450.0f);
}

struct EdgeCase {
  const char* name;
  float twips;
  int pixels;
};

class EdgePixelsTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgePixelsTest, EveryStoredEdgeBecomesAPositionQtCanTake) {
  EXPECT_EQ(EdgePixels(GetParam().twips), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, EdgePixelsTest,
    ::testing::Values(EdgeCase{"Design", 4635.0f, 309}, EdgeCase{"Negative", -1710.0f, -114},
                      EdgeCase{"OffTheScreen", 150000.0f, 10000},
                      EdgeCase{"BeyondQt", 3.0e38f, QWIDGETSIZE_MAX},
                      EdgeCase{"FarBelow", -3.0e38f, -QWIDGETSIZE_MAX},
                      EdgeCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zopteran::ui
