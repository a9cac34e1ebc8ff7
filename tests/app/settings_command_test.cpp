#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include "app_test_support.h"
#include "calc/day_profile.h"
#include "row_name.h"
#include "ui/day_view/day_view_access.h"
#include "ui/day_view/day_view_window.h"

namespace zopteran::app::testing {
namespace {

// One way through the settings window opened by 設定.
struct Visit {
  const char* name;
  bool removeFileWhileOpen;
  const char* button;    // "kakikomi" (記憶) or "modoru" (中止)
  const char* stored;    // TeisokuHirumaRyoukin in the file afterwards
  const char* inField;   // and in its field
  const char* moneyTei;  // the calculation after the window is hidden, 1000 KB at 14:30
};

class SettingsCommandTest : public AppTest, public ::testing::WithParamInterface<Visit> {};

TEST_P(SettingsCommandTest, KeepsOrDiscardsTheEditsThenCalculates) {
  writeIni(
      "[RYOUKIN]\nFileSize=1000\nUnitOption(0)=True\nUnitOption(1)=False\n"
      "JikokuOption(0)=False\nJikokuOption(1)=True\nDefTimeJi=14\nDefTimeFun=30\n");
  startApp();
  const Visit& visit = GetParam();
  ASSERT_EQ(result("MoneyTei"), "1100");
  QPoint openedAt;
  ui::testing::AnswerNextModal([&](QWidget* modal) {
    openedAt = settei().pos();
    // The file was written before the window opened.
    EXPECT_EQ(iniValue("SETTEI", "TeisokuHirumaRyoukin"), "10");
    if (visit.removeFileWhileOpen) QFile::remove(iniPath());
    settei().field("TeisokuHirumaRyoukin")->setText("20");
    modal->move(openedAt + QPoint(40, 30));
    QTest::mouseClick(modal->findChild<QPushButton*>(visit.button), Qt::LeftButton);
  });
  main().findChild<QAction*>("Settei_Menu")->trigger();
  EXPECT_FALSE(settei().isVisible());
  EXPECT_EQ(iniValue("SETTEI", "TeisokuHirumaRyoukin"), visit.stored);
  EXPECT_EQ(settei().field("TeisokuHirumaRyoukin")->text(), visit.inField);
  EXPECT_EQ(result("MoneyTei"), visit.moneyTei);
  const bool kept = std::string(visit.inField) == "20";
  EXPECT_EQ(settei().pos(), kept ? openedAt + QPoint(40, 30) : openedAt);
  EXPECT_EQ(iniValue("SETTEI", "Left").toInt(), settei().pos().x() * 15);
}

// The open day view draws the day of the calculation that followed, from the
// tariffs the program kept, not from what the fields held.
TEST_P(SettingsCommandTest, TheOpenDayViewRedrawsWithTheTariffsKept) {
  writeIni(
      "[RYOUKIN]\nFileSize=1000\nUnitOption(0)=True\nUnitOption(1)=False\n"
      "JikokuOption(0)=False\nJikokuOption(1)=True\nDefTimeJi=14\nDefTimeFun=30\n");
  startApp();
  const Visit& visit = GetParam();
  auto* access = main().findChild<ui::DayViewAccess*>();
  ASSERT_NE(access, nullptr);
  access->open();
  ui::DayViewWindow* view = access->view();
  ASSERT_NE(view, nullptr);
  auto teiAt1430 = [view] {
    return view->profile() ? view->profile()->total(calc::LineKind::Teisoku, 14 * 60 + 30).text
                           : std::string("no day");
  };
  ASSERT_EQ(teiAt1430(), "1100");
  ui::testing::AnswerNextModal([&](QWidget* modal) {
    if (visit.removeFileWhileOpen) QFile::remove(iniPath());
    settei().field("TeisokuHirumaRyoukin")->setText("20");
    QTest::mouseClick(modal->findChild<QPushButton*>(visit.button), Qt::LeftButton);
  });
  main().findChild<QAction*>("Settei_Menu")->trigger();
  EXPECT_EQ(result("MoneyTei"), visit.moneyTei);
  EXPECT_EQ(teiAt1430(), visit.moneyTei);
}

// 中止 reloads the file, whatever it holds by then: a position out of reach
// is corrected before the save that follows, which stores the corrected one.
TEST_F(AppTest, ModoruBringsAReloadedPositionOutOfReachBackOntoTheScreen) {
  startApp();
  ui::testing::AnswerNextModal([&](QWidget* modal) {
    writeIni("[SETTEI]\nTop=-60000\nLeft=99999\n");
    QTest::mouseClick(modal->findChild<QPushButton*>("modoru"), Qt::LeftButton);
  });
  main().findChild<QAction*>("Settei_Menu")->trigger();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(screen.contains(QRect(settei().pos(), QSize(40, 10))))
      << settei().pos().x() << ", " << settei().pos().y();
  EXPECT_EQ(iniValue("SETTEI", "Top").toInt(), settei().pos().y() * 15);
  EXPECT_EQ(iniValue("SETTEI", "Left").toInt(), settei().pos().x() * 15);
}

INSTANTIATE_TEST_SUITE_P(
    Visits, SettingsCommandTest,
    ::testing::Values(Visit{"KeepWithKakikomi", false, "kakikomi", "20", "20", "1920"},
                      Visit{"DiscardWithModoru", false, "modoru", "10", "10", "1100"},
                      // Nothing to reload: the edits are saved and survive.
                      Visit{"ModoruAfterTheFileWasRemoved", true, "modoru", "20", "20", "1920"}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::app::testing
