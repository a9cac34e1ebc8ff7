#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <map>
#include <string>

#include "main_window_test_support.h"
#include "result_ink.h"
#include "row_name.h"

namespace zopteran::ui::testing {
namespace {

// A tick that falls on the turn of an hour: both labels come from one
// reading, whichever side of the turn it lies.
TEST_F(MainWindowTest, ClockReadsThePresentTimeOncePerTick) {
  int readings = 0;
  window_.setClock([&readings] { return ++readings == 1 ? QTime(12, 59, 59, 999) : QTime(13, 0); });
  window_.updateClock();
  EXPECT_EQ(readings, 1);
  EXPECT_EQ((text("TimeH") + ":" + text("TimeM")).toStdString(), "12:59");
  window_.updateClock();
  EXPECT_EQ((text("TimeH") + ":" + text("TimeM")).toStdString(), "13:00");
}

// ---- results as wide as the calculation writes them ----

struct WideResult {
  const char* name;
  std::function<void(calc::TariffSettings&)> tariffs;
  const char* fileSize;
  bool kilobytes;
  std::map<std::string, std::string> expected;  // label: text
};

using zopteran::testing::PrintTo;

// 1.7976931348623157 × 10^308, the largest 64-bit float as a plain number.
std::string LargestDouble() {
  return "17976931348623157" + std::string(292, '0');
}

const WideResult kWideResults[] = {
    {"ExponentMinutes",
     [](calc::TariffSettings& t) {
       t.TeisokuTensouSokudo = "1";
       t.KousokuTensouSokudo = "1";
     },
     "99999999",
     true,
     {{"JikanTei", "1.706667E+09"}, {"JikanKou", "1.706667E+09"}}},
    {"NegativeExponents",
     [](calc::TariffSettings& t) { t.TeisokuOverHead = "-" + std::string(38, '9'); },
     "0",
     false,
     {{"JikanTei", "-1.666667E+36"}, {"MoneyTei", "-2.08333322183023E+37"}}},
    {"FifteenDigitTotals",
     [](calc::TariffSettings& t) { t.DenwaKijyunRyoukin = "-123456789012345"; },
     "0",
     false,
     {{"MoneyTei", "-123456789012335"}, {"MoneyKou", "-123456789012320"}}},
    {"LargestTotals",
     [](calc::TariffSettings& t) { t.DenwaKijyunRyoukin = LargestDouble(); },
     "0",
     false,
     {{"MoneyTei", "1.79769313486232E+308"}, {"MoneyKou", "1.79769313486232E+308"}}},
};

class WideResultTest : public MainWindowTest, public ::testing::WithParamInterface<WideResult> {};

// Each result reads in full: drawn whole in some size of its face, or
// visibly elided with the whole text as its tooltip; never cut at its left.
TEST_P(WideResultTest, IsShownWholeOrElidedNeverCut) {
  const WideResult& row = GetParam();
  row.tariffs(tariffs_);
  find<QLineEdit>("FileSize")->setText(QString::fromUtf8(row.fileSize));
  find<QRadioButton>(row.kilobytes ? "UnitOption(0)" : "UnitOption(1)")->setChecked(true);
  window_.findChild<QAction*>("Jikko_Menu")->trigger();
  for (const auto& [name, expected] : row.expected) {
    EXPECT_EQ(text(name.c_str()).toStdString(), expected) << name;
  }
  for (const char* name : {"JikanTei", "JikanKou", "MoneyTei", "MoneyKou"}) {
    auto* label = find<QLabel>(name);
    const QString whole = label->text();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Value), whole) << name;
    const double size = WholeTextSize(*label, 7.0);
    if (size > 0) {
      EXPECT_TRUE(label->toolTip().isEmpty()) << name;
      continue;
    }
    // Not whole on the screen: elided, in view from its first pixel, and
    // given whole to the reader.
    EXPECT_EQ(label->toolTip(), whole) << name << ": " << whole.toStdString();
    EXPECT_EQ(accessible->text(QAccessible::Description), whole) << name;
    const QImage picture = label->grab().toImage();
    const QRect room = TextRoomOf(*label, picture.devicePixelRatio());
    const QImage ink = InkOf(picture, room);
    const QImage leftColumn = InkOf(picture, QRect(room.topLeft(), QSize(1, room.height())));
    EXPECT_FALSE(ink.isNull()) << name;
    EXPECT_TRUE(leftColumn.isNull()) << name << ": ink at the left end, cut";
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, WideResultTest, ::testing::ValuesIn(kWideResults),
                         zopteran::testing::RowName());

// What the design state shows is drawn at the face's own size.
TEST_F(MainWindowTest, ShortResultsKeepTheirFullSize) {
  window_.findChild<QAction*>("Jikko_Menu")->trigger();
  for (const char* name : {"JikanTei", "JikanKou", "MoneyTei", "MoneyKou"}) {
    EXPECT_EQ(WholeTextSize(*find<QLabel>(name), 7.0), 13.5) << name;
  }
}

}  // namespace
}  // namespace zopteran::ui::testing
