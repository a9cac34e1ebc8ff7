#include "ui/day_view/day_chart.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <ostream>

#include "desktop_palettes.h"
#include "row_name.h"
#include "ui/day_view/day_readout.h"
#include "ui_fixture.h"

namespace zopteran::ui {
namespace {

using calc::CalcInputs;
using calc::DayProfile;
using calc::LineKind;
using calc::TariffSettings;
using testing::UiTest;

// The second worked example's file: 82.1 and 22.9 minutes, cheapest 03:00〜08:00.
CalcInputs ThousandKilobytes() {
  CalcInputs inputs;
  inputs.FileSize = "1000";
  inputs.UnitOption0 = true;
  return inputs;
}

DayProfile DesignDay(const std::function<void(TariffSettings&)>& change = {}) {
  TariffSettings tariffs;
  if (change) change(tariffs);
  return DayProfile(ThousandKilobytes(), tariffs);
}

class DayChartTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    palette_ = QApplication::palette();
    chart_.setProfile(DesignDay());
    chart_.resize(720, 400);
  }
  // A test that changes the application's palette hands the next one the
  // palette it found, even when it stops half-way.
  void TearDown() override {
    QApplication::setPalette(palette_);
    UiTest::TearDown();
  }

  DayChart chart_;

 private:
  QPalette palette_;
};

// --- The cursor's keys ---------------------------------------------------------

struct KeyCase {
  const char* name;
  int from;
  Qt::Key key;
  int to;
};

using zopteran::testing::PrintTo;

class DayChartKeyTest : public DayChartTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DayChartKeyTest, MovesTheCursor) {
  const KeyCase& c = GetParam();
  chart_.setCursorMinute(c.from);
  QSignalSpy moved(&chart_, &DayChart::cursorMoved);
  QTest::keyClick(&chart_, c.key);
  EXPECT_EQ(chart_.cursorMinute(), c.to);
  if (c.to == c.from) {
    EXPECT_EQ(moved.count(), 0);
  } else {
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), c.to);
  }
}

const KeyCase kKeyCases[] = {
    {"RightByAMinute", 600, Qt::Key_Right, 601},
    {"LeftByAMinute", 600, Qt::Key_Left, 599},
    {"LeftStopsAtMidnight", 0, Qt::Key_Left, 0},
    {"RightStopsAtTheLastMinute", 1439, Qt::Key_Right, 1439},
    {"DownAnHourLater", 600, Qt::Key_Down, 660},
    {"UpAnHourEarlier", 600, Qt::Key_Up, 540},
    {"DownStopsAtTheLastMinute", 1400, Qt::Key_Down, 1439},
    {"UpStopsAtMidnight", 30, Qt::Key_Up, 0},
    {"PageDownThreeHoursLater", 600, Qt::Key_PageDown, 780},
    {"PageUpThreeHoursEarlier", 600, Qt::Key_PageUp, 420},
    {"PageDownStopsAtTheLastMinute", 1300, Qt::Key_PageDown, 1439},
    {"PageUpStopsAtMidnight", 150, Qt::Key_PageUp, 0},
    {"HomeToMidnight", 700, Qt::Key_Home, 0},
    {"EndToTheLastMinute", 5, Qt::Key_End, 1439},
    {"OtherKeysLeaveIt", 700, Qt::Key_A, 700},
};

INSTANTIATE_TEST_SUITE_P(Keys, DayChartKeyTest, ::testing::ValuesIn(kKeyCases),
                         zopteran::testing::RowName());

TEST_F(DayChartTest, MouseMovesTheCursorToTheMinuteUnderIt) {
  const QRectF plot = chart_.plotRect();
  ASSERT_GT(plot.width(), 400);
  const auto xOf = [&](double minute) {
    return static_cast<int>(plot.left() + minute * plot.width() / 1440.0);
  };
  const int y = static_cast<int>(plot.center().y());
  QTest::mouseClick(&chart_, Qt::LeftButton, {}, QPoint(xOf(720.5), y));
  EXPECT_NEAR(chart_.cursorMinute(), 720, 1);
  QTest::mouseClick(&chart_, Qt::LeftButton, {}, QPoint(xOf(0) - 20, y));
  EXPECT_EQ(chart_.cursorMinute(), 0);
  QTest::mouseClick(&chart_, Qt::LeftButton, {}, QPoint(xOf(1440) + 20, y));
  EXPECT_EQ(chart_.cursorMinute(), 1439);
}

// --- What screen readers are told ----------------------------------------------

TEST_F(DayChartTest, TellsScreenReadersTheDayAndTheCursor) {
  EXPECT_EQ(chart_.accessibleName(), QStringLiteral("時刻別の料金"));
  chart_.setCursorMinute(21 * 60 + 30);
  const QString description = chart_.accessibleDescription();
  EXPECT_EQ(
      description,
      QStringLiteral(
          "低速回線は 03:00〜08:00 に開始すると最安の 866円。"
          "高速回線は 03:00〜08:00 に開始すると最安の 520円。"
          "アクセス時間は低速回線 82.1分、高速回線 22.9分。"
          "21:30 に開始すると、低速回線は 22:52 終了で 1100円、高速回線は 21:52 終了で 655円。"));
}

// --- What it looks like --------------------------------------------------------

// How many pixels of the image, or of the part `within`, have exactly this colour.
int CountOf(const QImage& image, const QColor& colour, QRect within = {}) {
  if (within.isNull()) within = image.rect();
  int count = 0;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = within.left(); x <= within.right(); ++x) {
      if ((row[x] & 0xffffff) == (colour.rgb() & 0xffffff)) ++count;
    }
  }
  return count;
}

// Saved where ZOPTERAN_SHOT_DIR says, for a person to look at, otherwise in
// the test's temporary folder.
QImage Shot(DayChart& chart, const QString& folder, const QString& name) {
  const QImage image = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QString dir = qEnvironmentVariableIsSet("ZOPTERAN_SHOT_DIR")
                          ? qEnvironmentVariable("ZOPTERAN_SHOT_DIR")
                          : folder;
  EXPECT_TRUE(image.save(QDir(dir).filePath(name + QStringLiteral(".png"))));
  return image;
}

// The chart's own colours, whatever the desktop's.
const QColor kBackground(250, 250, 246);
const QColor kText(24, 24, 24);

QColor LineColour(LineKind line) {
  return line == LineKind::Teisoku ? QColor(0, 90, 190) : QColor(222, 100, 0);
}

struct WindowColour {
  calc::DayWindow window;
  QColor colour;
};

const WindowColour kWindowColours[] = {
    {calc::DayWindow::HostYakan, QColor(150, 110, 210)},
    {calc::DayWindow::DenwaYakan, QColor(60, 170, 150)},
    {calc::DayWindow::DenwaShinya, QColor(70, 90, 150)},
};

void ExpectEverythingDrawn(const QImage& image) {
  EXPECT_EQ(image.pixelColor(2, image.height() / 2), kBackground);
  for (LineKind line : {LineKind::Teisoku, LineKind::Kousoku}) {
    // Two pixels thick along at least the plot's width.
    EXPECT_GT(CountOf(image, LineColour(line)), 2 * 400);
  }
  for (const WindowColour& window : kWindowColours) {
    EXPECT_GT(CountOf(image, window.colour), 100) << static_cast<int>(window.window);
  }
}

TEST_F(DayChartTest, DrawsBothLinesAndTheWindows) {
  chart_.setMarkedMinute(14 * 60 + 30);
  chart_.setCursorMinute(21 * 60 + 30);
  ExpectEverythingDrawn(Shot(chart_, folder(), QStringLiteral("day_chart")));
}

TEST_F(DayChartTest, KeepsItsOwnColoursUnderADarkPalette) {
  QApplication::setPalette(testing::DarkDesktop());
  {
    DayChart chart;  // made under the dark palette
    chart.setProfile(DesignDay());
    chart.setMarkedMinute(14 * 60 + 30);
    chart.resize(720, 400);
    EXPECT_EQ(chart.palette().color(QPalette::Window), kBackground);
    EXPECT_EQ(chart.palette().color(QPalette::WindowText), kText);
    ExpectEverythingDrawn(Shot(chart, folder(), QStringLiteral("day_chart_dark")));
  }
  // Made before the change: it keeps its colours too.
  ExpectEverythingDrawn(Shot(chart_, folder(), QStringLiteral("day_chart_dark_after")));
  EXPECT_EQ(chart_.palette().color(QPalette::WindowText), kText);
}

TEST_F(DayChartTest, LeavesGapsBlank) {
  DayChart chart;
  chart.resize(720, 400);
  // The daytime band fails, 08:01 to 18:59: nothing may join 08:00 to 19:00.
  chart.setProfile(DesignDay([](TariffSettings& t) { t.DenwaHirumaDai1 = ""; }));
  chart.setCursorMinute(2 * 60);
  const QImage image = Shot(chart, folder(), QStringLiteral("day_chart_gaps"));
  const QRectF plot = chart.plotRect();
  for (int hour : {9, 14, 18}) {
    const int x = static_cast<int>(plot.left() + hour * 60 * plot.width() / 1440);
    for (LineKind line : {LineKind::Teisoku, LineKind::Kousoku}) {
      EXPECT_EQ(CountOf(image, LineColour(line),
                        QRect(x, static_cast<int>(plot.top()), 1, static_cast<int>(plot.height()))),
                0)
          << hour;
    }
  }
  EXPECT_GT(CountOf(image, LineColour(LineKind::Teisoku), plot.toRect()), 2 * 150);
}

// --- The yen axis --------------------------------------------------------------

struct AxisCase {
  const char* name;
  double lowest;
  double highest;
  YenAxis axis;
};

class YenAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(YenAxisTest, LeavesRoomBeyondBothEnds) {
  const AxisCase& c = GetParam();
  const YenAxis axis = YenAxisFor(c.lowest, c.highest);
  EXPECT_EQ(axis, c.axis) << axis.low << ".." << axis.high << " by " << axis.step;
  EXPECT_GT(axis.high, c.highest);
  EXPECT_LT(axis.low, c.lowest);
}

INSTANTIATE_TEST_SUITE_P(Days, YenAxisTest,
                         ::testing::Values(
                             // 1000 KB: 520 to 1100 yen.
                             AxisCase{"WorkedExample", 520, 1100, {400, 1200, 200}},
                             // 1 KB: 18 to 35 yen, the highest on a step of five.
                             AxisCase{"HighestOnAStep", 18, 35, {15, 40, 5}},
                             AxisCase{"LowestOnAStep", 600, 1000, {500, 1100, 100}},
                             AxisCase{"JustBelowAStep", 600, 999, {500, 1100, 100}},
                             AxisCase{"FlatDay", 866, 866, {864.5, 867.5, 0.5}},
                             AxisCase{"FractionalYen", 960.600036621094, 1040.2, {940, 1060, 20}}),
                         zopteran::testing::RowName());

TEST_F(DayChartTest, ALineAtTheHighestTotalIsNotDrawnOnTheFrame) {
  // 1 KB: the high-speed line's 35 yen is the day's highest, a multiple of the axis's step.
  CalcInputs inputs = ThousandKilobytes();
  inputs.FileSize = "1";
  DayChart chart;
  chart.resize(720, 400);
  chart.setProfile(DayProfile(inputs, {}));
  chart.setCursorMinute(12 * 60);
  const QImage image = Shot(chart, folder(), QStringLiteral("day_chart_headroom"));
  const QRect plot = chart.plotRect().toRect();
  const QColor high = DayChart::lineColour(LineKind::Kousoku);
  // The frame's row and the two next to it.
  EXPECT_EQ(CountOf(image, high, QRect(plot.left(), plot.top() - 1, plot.width(), 3)), 0);
  EXPECT_GT(CountOf(image, high, plot), 2 * 400);
}

TEST_F(DayChartTest, SaysWhyWhenNothingComputes) {
  CalcInputs inputs;
  inputs.FileSize = "abc";
  DayChart chart;
  chart.resize(720, 400);
  chart.setProfile(DayProfile(inputs, {}));
  const QImage image = Shot(chart, folder(), QStringLiteral("day_chart_nothing"));
  for (LineKind line : {LineKind::Teisoku, LineKind::Kousoku}) {
    EXPECT_EQ(CountOf(image, LineColour(line), chart.plotRect().toRect()), 0);
  }
  EXPECT_TRUE(chart.accessibleDescription().contains(
      QStringLiteral("未入力の項目があるなど、設定に誤りがあります。")));
}

}  // namespace
}  // namespace zopteran::ui
