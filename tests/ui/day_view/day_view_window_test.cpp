#include "ui/day_view/day_view_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "desktop_palettes.h"
#include "row_name.h"
#include "ui/day_view/day_chart.h"
#include "ui_fixture.h"

namespace zopteran::ui {
namespace {

using calc::CalcInputs;
using calc::TariffSettings;
using testing::UiTest;

// The second worked example: 1000 KB typed for 14:30, both lines 第一.
CalcInputs At1430() {
  CalcInputs inputs;
  inputs.FileSize = "1000";
  inputs.UnitOption0 = true;
  inputs.JikokuOption0 = false;
  inputs.DefTimeJi = "14";
  inputs.DefTimeFun = "30";
  return inputs;
}

class DayViewWindowTest : public UiTest {
 protected:
  void open(const CalcInputs& inputs = At1430(), const TariffSettings& tariffs = {}) {
    view_->showDay(inputs, tariffs);
    view_->show();
    QApplication::setActiveWindow(view_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(view_));
    view_->chart()->setFocus();
  }

  QLabel* label(const char* name) const {
    auto* found = view_->findChild<QLabel*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QString text(const char* name) const { return label(name)->text(); }

  // Every text below the chart names the minute `clock`: the readout's start
  // and the start each line's saving is counted against.
  void expectTextsName(const char* clock) const {
    const QString at = QString::fromUtf8(clock);
    EXPECT_TRUE(text("DayReadout").startsWith(at + QStringLiteral(" に開始すると、")))
        << text("DayReadout").toStdString();
    for (const char* name : {"CheapestTei", "CheapestKou"}) {
      EXPECT_TRUE(text(name).contains(QStringLiteral("（") + at + QStringLiteral(" に開始")))
          << text(name).toStdString();
    }
  }

  QPointer<DayViewWindow> view_ = new DayViewWindow;

  // A test that changes the application's palette hands the next one the
  // palette it found, even when it stops half-way.
  void SetUp() override {
    UiTest::SetUp();
    palette_ = QApplication::palette();
  }
  void TearDown() override {
    delete view_;
    QApplication::setPalette(palette_);
    UiTest::TearDown();
  }

 private:
  QPalette palette_;
};

// --- The cursor's readout, from the keys the window gets -------------------------

struct CursorCase {
  const char* name;
  Qt::Key key;
  const char* readout;
};

using zopteran::testing::PrintTo;

class DayViewCursorTest : public DayViewWindowTest,
                          public ::testing::WithParamInterface<CursorCase> {};

TEST_P(DayViewCursorTest, KeysMoveTheCursorFromTheMarkedTimeAndTheTextsFollow) {
  open();
  EXPECT_EQ(view_->chart()->cursorMinute(), 14 * 60 + 30);
  ASSERT_EQ(QApplication::focusWidget(), view_->chart());
  QTest::keyClick(QApplication::focusWidget(), GetParam().key);
  const QString readout = QString::fromUtf8(GetParam().readout);
  EXPECT_EQ(text("DayReadout"), readout);
  // Each line's saving is against the start the readout names.
  const QString start = QStringLiteral("（") + readout.left(5) + QStringLiteral(" に開始");
  EXPECT_TRUE(text("CheapestTei").contains(start)) << text("CheapestTei").toStdString();
  EXPECT_TRUE(text("CheapestKou").contains(start)) << text("CheapestKou").toStdString();
}

const CursorCase kCursorCases[] = {
    {"RightAMinuteLater", Qt::Key_Right,
     "14:31 に開始すると、低速回線は 15:53 終了で 1100円、高速回線は 14:53 終了で 655円"},
    {"LeftAMinuteEarlier", Qt::Key_Left,
     "14:29 に開始すると、低速回線は 15:51 終了で 1100円、高速回線は 14:51 終了で 655円"},
    {"DownAnHourLater", Qt::Key_Down,
     "15:30 に開始すると、低速回線は 16:52 終了で 1100円、高速回線は 15:52 終了で 655円"},
    {"UpAnHourEarlier", Qt::Key_Up,
     "13:30 に開始すると、低速回線は 14:52 終了で 1100円、高速回線は 13:52 終了で 655円"},
    {"PageDownThreeHoursLater", Qt::Key_PageDown,
     "17:30 に開始すると、低速回線は 18:52 終了で 1100円、高速回線は 17:52 終了で 655円"},
    {"PageUpThreeHoursEarlier", Qt::Key_PageUp,
     "11:30 に開始すると、低速回線は 12:52 終了で 936円、高速回線は 11:52 終了で 540円"},
    {"HomeToMidnight", Qt::Key_Home,
     "00:00 に開始すると、低速回線は 01:22 終了で 1030円、高速回線は 00:22 終了で 635円"},
    {"EndToTheLastMinute", Qt::Key_End,
     "23:59 に開始すると、低速回線は 翌 01:21 終了で 1030円、高速回線は 翌 00:21 終了で 635円"},
};

INSTANTIATE_TEST_SUITE_P(Keys, DayViewCursorTest, ::testing::ValuesIn(kCursorCases),
                         zopteran::testing::RowName());

// --- After a recalculation ------------------------------------------------------

CalcInputs At(const char* hour, const char* minute) {
  CalcInputs inputs = At1430();
  inputs.DefTimeJi = hour;
  inputs.DefTimeFun = minute;
  return inputs;
}

TEST_F(DayViewWindowTest, ACursorOnTheMarkerMovesWithItToTheNextCalculationsTime) {
  open(At("21", "29"));
  expectTextsName("21:29");
  view_->showDay(At("21", "30"), {});  // the clock a minute on, as 現  在 calculates
  EXPECT_EQ(view_->chart()->markedMinute(), 21 * 60 + 30);
  EXPECT_EQ(view_->chart()->cursorMinute(), 21 * 60 + 30);
  expectTextsName("21:30");
  EXPECT_EQ(
      text("DayReadout"),
      QStringLiteral(
          "21:30 に開始すると、低速回線は 22:52 終了で 1100円、高速回線は 21:52 終了で 655円"));
  EXPECT_EQ(
      text("CheapestTei"),
      QStringLiteral(
          "低速回線は 03:00〜08:00 に開始すると最安の 866円（21:30 に開始するより 234円安い）"));

  // Put back on the marker by the keys, it follows it again.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  view_->showDay(At("05", "00"), {});
  EXPECT_EQ(view_->chart()->cursorMinute(), 5 * 60);
  expectTextsName("05:00");
}

TEST_F(DayViewWindowTest, ACursorTheUserPutElsewhereStaysAndTheTextsAreCountedThere) {
  open(At("21", "29"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  expectTextsName("20:29");
  CalcInputs bigger = At("21", "30");
  bigger.FileSize = "2000";
  view_->showDay(bigger, {});
  EXPECT_EQ(view_->chart()->markedMinute(), 21 * 60 + 30);
  EXPECT_EQ(view_->chart()->cursorMinute(), 20 * 60 + 29);
  expectTextsName("20:29");
  EXPECT_EQ(
      text("CheapestKou"),
      QStringLiteral(
          "高速回線は 03:00〜08:00 に開始すると最安の 1020円（20:29 に開始するより 265円安い）"));
}

// --- What the labels below the chart say ----------------------------------------

TEST_F(DayViewWindowTest, NamesEachLinesCheapestStartsAndTheSavingAgainstTheMarkedTime) {
  open();
  EXPECT_EQ(view_->chart()->markedMinute(), 14 * 60 + 30);
  EXPECT_EQ(
      text("CheapestTei"),
      QStringLiteral(
          "低速回線は 03:00〜08:00 に開始すると最安の 866円（14:30 に開始するより 234円安い）"));
  EXPECT_EQ(
      text("CheapestKou"),
      QStringLiteral(
          "高速回線は 03:00〜08:00 に開始すると最安の 520円（14:30 に開始するより 135円安い）"));
  EXPECT_FALSE(label("DayGaps")->isVisible());
  EXPECT_FALSE(label("DayFailure")->isVisible());
}

TEST_F(DayViewWindowTest, AMarkedTimeAtTheCheapestSavesNothing) {
  CalcInputs inputs = At1430();
  inputs.DefTimeJi = "05";
  inputs.DefTimeFun = "00";
  open(inputs);
  EXPECT_EQ(
      text("CheapestKou"),
      QStringLiteral("高速回線は 03:00〜08:00 に開始すると最安の 520円（05:00 に開始しても最安）"));
}

TEST_F(DayViewWindowTest, NamesTheMinutesThatDoNotComputeWithoutAMessageWindow) {
  TariffSettings tariffs;
  tariffs.DenwaHirumaDai1 = "";  // the daytime phone band, 08:01 to 18:59
  open(At1430(), tariffs);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(label("DayGaps")->isVisible());
  EXPECT_EQ(text("DayGaps"), QStringLiteral("低速回線は 08:01〜18:59 に開始すると計算できません。"
                                            "未入力の項目があるなど、設定に誤りがあります。\n"
                                            "高速回線は 08:01〜18:59 に開始すると計算できません。"
                                            "未入力の項目があるなど、設定に誤りがあります。"));
  EXPECT_EQ(
      text("CheapestTei"),
      QStringLiteral(
          "低速回線は 03:00〜08:00 に開始すると最安の 866円（14:30 に開始すると計算できません）"));
  EXPECT_TRUE(view_->chart()->isVisible());
}

TEST_F(DayViewWindowTest, ShowsTheFailuresOwnMessageInsteadOfAChartWhenNoMinuteComputes) {
  TariffSettings tariffs;
  tariffs.TeisokuTensouSokudo = "0";  // 1000 KB over nothing: a non-zero number divided by zero
  open(At1430(), tariffs);
  EXPECT_FALSE(view_->chart()->isVisible());
  EXPECT_TRUE(label("DayFailure")->isVisible());
  EXPECT_EQ(
      text("DayFailure"),
      QStringLiteral("どの時刻に開始しても計算できません。作者の予測しないエラーが発生しました。"));
  EXPECT_FALSE(label("CheapestTei")->isVisible());

  // The next calculation that computes brings the chart back.
  view_->showDay(At1430(), {});
  EXPECT_TRUE(view_->chart()->isVisible());
  EXPECT_FALSE(label("DayFailure")->isVisible());
}

// A typed time that is no minute of the day marks nothing: the cursor starts
// at midnight, and each line's saving is counted against it.
struct UnmarkedCase {
  const char* name;
  const char* hour;
  const char* minute;
};

class DayViewUnmarkedTest : public DayViewWindowTest,
                            public ::testing::WithParamInterface<UnmarkedCase> {};

TEST_P(DayViewUnmarkedTest, NamesTheCheapestStartsAgainstTheCursorAtMidnight) {
  CalcInputs inputs = At1430();
  inputs.DefTimeJi = GetParam().hour;
  inputs.DefTimeFun = GetParam().minute;
  open(inputs);
  EXPECT_EQ(view_->chart()->markedMinute(), std::nullopt);
  EXPECT_EQ(view_->chart()->cursorMinute(), 0);
  EXPECT_EQ(
      text("CheapestTei"),
      QStringLiteral(
          "低速回線は 03:00〜08:00 に開始すると最安の 866円（00:00 に開始するより 164円安い）"));
  EXPECT_EQ(
      text("CheapestKou"),
      QStringLiteral(
          "高速回線は 03:00〜08:00 に開始すると最安の 520円（00:00 に開始するより 115円安い）"));
  EXPECT_EQ(
      text("DayReadout"),
      QStringLiteral(
          "00:00 に開始すると、低速回線は 01:22 終了で 1030円、高速回線は 00:22 終了で 635円"));
  EXPECT_TRUE(view_->chart()->isVisible());
  EXPECT_FALSE(label("DayGaps")->isVisible());
  EXPECT_FALSE(label("DayFailure")->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Times, DayViewUnmarkedTest,
                         ::testing::Values(UnmarkedCase{"TwentyFourHundred", "24", "00"},
                                           UnmarkedCase{"Letters", "ab", "cd"},
                                           UnmarkedCase{"BetweenTwoMinutes", "14", "30.5"}),
                         zopteran::testing::RowName());

// The high-speed line on 第二, whose call unit is no time in any phone band,
// fails at every minute while the low-speed one computes at each: no run of
// the day gets to its end, as no time typed in the main window does, and the
// window says why instead of drawing half a day.
TEST_F(DayViewWindowTest, ALineThatNeverComputesGivesTheFailuresMessage) {
  CalcInputs inputs = At1430();
  inputs.KousokuTelOption0 = false;
  TariffSettings tariffs;
  tariffs.DenwaHirumaDai2 = "0";
  tariffs.DenwaYakanDai2 = "0";
  tariffs.DenwaShinyaDai2 = "0";
  open(inputs, tariffs);
  ASSERT_NE(view_->profile(), nullptr);
  ASSERT_TRUE(view_->profile()->cheapest(calc::LineKind::Teisoku).has_value());
  EXPECT_EQ(view_->profile()->cheapest(calc::LineKind::Teisoku)->text, "866");
  EXPECT_FALSE(view_->profile()->cheapest(calc::LineKind::Kousoku).has_value());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(label("DayFailure")->isVisible());
  EXPECT_EQ(
      text("DayFailure"),
      QStringLiteral("どの時刻に開始しても計算できません。作者の予測しないエラーが発生しました。"));
  EXPECT_FALSE(view_->chart()->isVisible());
  EXPECT_FALSE(label("CheapestTei")->isVisible());
  EXPECT_FALSE(label("CheapestKou")->isVisible());
  EXPECT_FALSE(label("DayGaps")->isVisible());
}

// A negative transfer speed is calculated as designed: the low-speed line
// ends before it starts and its totals stand as calculated, but no start of
// it is called the cheapest. The high-speed line, which means a cost, keeps
// its cheapest starts.
TEST_F(DayViewWindowTest, ANegativeSpeedSaysItsLineMeansNoCostAndNamesNoCheapestStart) {
  TariffSettings tariffs;
  tariffs.TeisokuTensouSokudo = "-210";
  open(At1430(), tariffs);
  EXPECT_TRUE(view_->chart()->isVisible());
  EXPECT_EQ(text("CheapestTei"),
            QStringLiteral(
                "低速回線はアクセス時間が負になる設定です。この回線の料金には意味がありません"));
  EXPECT_EQ(
      text("CheapestKou"),
      QStringLiteral(
          "高速回線は 03:00〜08:00 に開始すると最安の 520円（14:30 に開始するより 135円安い）"));
  // Shown as calculated: 80.4 minutes before the start, and a negative total.
  EXPECT_EQ(
      text("DayReadout"),
      QStringLiteral(
          "14:30 に開始すると、低速回線は 13:09 終了で -1060円、高速回線は 14:52 終了で 655円"));
  // Moving the cursor changes nothing of that.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(text("CheapestTei"),
            QStringLiteral(
                "低速回線はアクセス時間が負になる設定です。この回線の料金には意味がありません"));
  EXPECT_TRUE(view_->chart()->accessibleDescription().startsWith(text("CheapestTei")))
      << view_->chart()->accessibleDescription().toStdString();
}

// The labels as screen readers hear them, from the first showing and after
// the cursor and a recalculation changed them.
TEST_F(DayViewWindowTest, ScreenReadersReadTheLabelsAsTheyStand) {
  open();
  const auto expectSpoken = [this] {
    for (const char* name : {"DayReadout", "CheapestTei", "CheapestKou"}) {
      QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(label(name));
      ASSERT_NE(spoken, nullptr) << name;
      EXPECT_EQ(spoken->text(QAccessible::Name), text(name)) << name;
    }
    EXPECT_TRUE(view_->chart()->accessibleDescription().endsWith(text("DayReadout") + "。"))
        << view_->chart()->accessibleDescription().toStdString();
  };
  expectSpoken();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  expectSpoken();
  view_->showDay(At("05", "00"), {});
  expectSpoken();
  EXPECT_FALSE(view_->chart()->accessibleName().isEmpty());
  // The view itself is a window of its own, named by its title.
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(view_.data());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("時刻別の料金"));
}

// --- Closing, help, colours ------------------------------------------------------

TEST_F(DayViewWindowTest, EscHidesTheWindowWithoutDestroyingIt) {
  open();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_FALSE(view_.isNull());
  EXPECT_FALSE(view_->isVisible());
}

TEST_F(DayViewWindowTest, CarriesItsOwnHelpTopic) {
  EXPECT_EQ(view_->property("helpContext").toInt(), 5000);
}

TEST_F(DayViewWindowTest, KeepsItsOwnColoursUnderADarkPalette) {
  QApplication::setPalette(testing::DarkDesktop());
  DayViewWindow view;  // made under the dark palette
  view.showDay(At1430(), {});
  for (QWidget* part : std::initializer_list<QWidget*>{
           &view, view.findChild<QLabel*>("DayReadout"), view.findChild<QLabel*>("CheapestTei"),
           view.findChild<QLabel*>("DayGaps"), view.findChild<QLabel*>("DayFailure")}) {
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->palette().color(QPalette::Window), QColor(250, 250, 246))
        << part->objectName().toStdString();
    EXPECT_EQ(part->palette().color(QPalette::WindowText), QColor(24, 24, 24))
        << part->objectName().toStdString();
  }
}

// --- The hourly table on the clipboard ---------------------------------------------

// One row of the hourly table at 1000 KB: the late-night phone band to 03:00,
// the host night rate on top to 12:00 (the phone's daytime band from 08:01),
// then daytime rates to 23:00. `daytime`: the start falls in the phone's
// daytime band from 08:01 to 18:59, whose calculation a day without its
// tariff fails.
struct HourRow {
  const char* start;
  const char* teisoku;
  const char* kousoku;
  bool daytime;
};

// clang-format off
constexpr HourRow kHours[] = {
    {"00:00", "1030", "635", false},
    {"01:00", "1030", "635", false},
    {"02:00", "1030", "635", false},
    {"03:00", "866",  "520", false},
    {"04:00", "866",  "520", false},
    {"05:00", "866",  "520", false},
    {"06:00", "866",  "520", false},
    {"07:00", "866",  "520", false},
    {"08:00", "866",  "520", false},
    {"09:00", "936",  "540", true},
    {"10:00", "936",  "540", true},
    {"11:00", "936",  "540", true},
    {"12:00", "936",  "540", true},
    {"13:00", "1100", "655", true},
    {"14:00", "1100", "655", true},
    {"15:00", "1100", "655", true},
    {"16:00", "1100", "655", true},
    {"17:00", "1100", "655", true},
    {"18:00", "1100", "655", true},
    {"19:00", "1100", "655", false},
    {"20:00", "1100", "655", false},
    {"21:00", "1100", "655", false},
    {"22:00", "1100", "655", false},
    {"23:00", "1030", "635", false},
};
// clang-format on

struct TableCase {
  const char* name;
  std::function<void(TariffSettings&)> change;
  bool daytimeFails;  // the daytime band's hours are empty cells
};

// The table the view should copy: the header, then a row per start hour.
std::string ExpectedTable(bool daytimeFails) {
  std::string table = "開始時刻\t低速回線 トータル料金(円)\t高速回線 トータル料金(円)\n";
  for (const HourRow& hour : kHours) {
    const bool empty = daytimeFails && hour.daytime;
    table += std::string(hour.start) + "\t" + (empty ? "" : hour.teisoku) + "\t" +
             (empty ? "" : hour.kousoku) + "\n";
  }
  return table;
}

class HourlyTableTest : public DayViewWindowTest,
                        public ::testing::WithParamInterface<TableCase> {};

TEST_P(HourlyTableTest, TheViewsMenuCopiesTheHourlyTableAsTabSeparatedText) {
  TariffSettings tariffs;
  if (GetParam().change) GetParam().change(tariffs);
  open(At1430(), tariffs);
  QGuiApplication::clipboard()->clear();
  QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(50, 50),
                          view_->chart()->mapToGlobal(QPoint(50, 50)));
  QApplication::sendEvent(view_->chart(), &press);
  QMenu* menu = view_->contextMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(QApplication::activePopupWidget(), menu);
  ASSERT_EQ(menu->actions().size(), 1);
  menu->actions().constFirst()->trigger();
  menu->close();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8().toStdString(),
            ExpectedTable(GetParam().daytimeFails));
}

TEST_P(HourlyTableTest, CtrlCCopiesTheSameTable) {
  TariffSettings tariffs;
  if (GetParam().change) GetParam().change(tariffs);
  open(At1430(), tariffs);
  QGuiApplication::clipboard()->clear();
  ASSERT_EQ(QApplication::focusWidget(), view_->chart());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8().toStdString(),
            ExpectedTable(GetParam().daytimeFails));
  EXPECT_EQ(view_->contextMenu(), nullptr);  // no menu was needed for it
}

const TableCase kTableCases[] = {
    {"InitialTariffs", {}, false},
    {"DaytimeGapsAreEmptyCells", [](TariffSettings& t) { t.DenwaHirumaDai1 = ""; }, true},
};

INSTANTIATE_TEST_SUITE_P(Days, HourlyTableTest, ::testing::ValuesIn(kTableCases),
                         zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::ui
