#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "app_test_support.h"
#include "row_name.h"
#include "ui/windows/err_form.h"

namespace zopteran::app::testing {
namespace {

TEST_F(AppTest, FirstStartCreatesTheFileAndShowsTheResultsOfMidnight) {
  startApp();
  EXPECT_EQ(iniValue("RYOUKIN", "Top"), "4635");
  EXPECT_EQ(iniValue("SETTEI", "TeisokuTensouSokudo"), "210");
  // 現  在 is chosen and the clock (midnight here) is read before the first calculation.
  EXPECT_EQ(result("JikanTei"), "0.9");
  EXPECT_EQ(result("JikanKou"), "0.5");
  EXPECT_EQ(result("MoneyTei"), "20");
  EXPECT_EQ(result("MoneyKou"), "35");
  EXPECT_TRUE(main().isVisible());
  EXPECT_EQ(main().pos(), QPoint(114, 309));
  EXPECT_EQ(app_->setteiWindow(), nullptr) << "made at its first showing";
  EXPECT_EQ(app_->helpFile(), folder() + "/ZOPTERAN.HLP");
}

TEST_F(AppTest, StoredValuesAndPositionsReachBothWindowsBeforeTheFirstCalculation) {
  writeIni(
      "[RYOUKIN]\nTop=1500\nLeft=3000\nFileSize=1000\nUnitOption(0)=True\nUnitOption(1)=False\n"
      "JikokuOption(0)=False\nJikokuOption(1)=True\nDefTimeJi=14\nDefTimeFun=30\n"
      "[SETTEI]\nTop=600\nLeft=900\n");
  startApp();
  EXPECT_EQ(main().pos(), QPoint(200, 100));
  // 1000 KB at 14:30 with the initial tariffs.
  EXPECT_EQ(result("JikanTei"), "82.1");
  EXPECT_EQ(result("MoneyTei"), "1100");
  EXPECT_EQ(result("MoneyKou"), "655");
  // The settings window, made later, opens where the file put it.
  inSettingsWindow([](ui::SetteiWindow& settei) { EXPECT_EQ(settei.pos(), QPoint(60, 40)); });
}

// The first results are those of the time the clock labels show, not those
// of their initial 00:00: 1000 KB costs 1100 and 655 at 14:30 (daytime host
// and phone bands) but 1030 and 635 at midnight (late-night phone band).
TEST_F(AppTest, FirstResultsWithPresentTimeChosenAreThoseOfTheClockShown) {
  writeIni(
      "[RYOUKIN]\nFileSize=1000\nUnitOption(0)=True\nUnitOption(1)=False\n"
      "JikokuOption(0)=True\nJikokuOption(1)=False\n");
  makeApp();
  main().setClock([] { return QTime(14, 30, 12); });
  app_->start();
  EXPECT_EQ(main().findChild<QLabel*>("TimeH")->text(), "14");
  EXPECT_EQ(main().findChild<QLabel*>("TimeM")->text(), "30");
  const QStringList labels = {"JikanTei", "JikanKou", "MoneyTei", "MoneyKou"};
  QStringList atStart;
  for (const QString& label : labels) atStart << result(label.toUtf8().constData());
  EXPECT_EQ(atStart, (QStringList{"82.1", "22.9", "1100", "655"}));
  // 実行 on the same labels gives the same results.
  for (const QString& label : labels) {
    main().findChild<QLabel*>(label)->setText("0");
  }
  main().findChild<QAction*>("Jikko_Menu")->trigger();
  QStringList again;
  for (const QString& label : labels) again << result(label.toUtf8().constData());
  EXPECT_EQ(again, atStart);
}

// With 別時刻 chosen the first tick would leave the clock labels alone, and
// so does the start-up.
TEST_F(AppTest, StartWithOtherTimeChosenLeavesTheClockLabels) {
  writeIni("[RYOUKIN]\nJikokuOption(0)=False\nJikokuOption(1)=True\n");
  makeApp();
  main().setClock([] { return QTime(14, 30); });
  app_->start();
  EXPECT_EQ(main().findChild<QLabel*>("TimeH")->text(), "00");
  EXPECT_EQ(main().findChild<QLabel*>("TimeM")->text(), "00");
}

// A grip on the title bar: a piece of it the user can take hold of.
bool TitleBarReachable(QPoint at) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  return screen.contains(QRect(at, QSize(40, 10)));
}

bool TitleBarReachable(const QWidget& window) {
  return TitleBarReachable(window.pos());
}

// Positions that no screen shows, as a removed monitor leaves them: both
// windows come back onto the screen, and what is saved is where they are.
TEST_F(AppTest, WindowsStoredOutOfReachComeBackOntoTheScreenAndAreSavedThere) {
  writeIni("[RYOUKIN]\nTop=30000\nLeft=1710\n[SETTEI]\nTop=-60000\nLeft=99999\n");
  startApp();
  EXPECT_TRUE(TitleBarReachable(main())) << main().pos().y();
  EXPECT_EQ(main().pos().x(), 114);  // the left edge was fine and stays
  const QPoint mainAt = main().pos();
  QPoint setteiAt;
  inSettingsWindow([&](ui::SetteiWindow& settei) {
    EXPECT_TRUE(TitleBarReachable(settei)) << settei.pos().x() << ", " << settei.pos().y();
    setteiAt = settei.pos();
  });
  main().close();
  EXPECT_EQ(iniValue("RYOUKIN", "Top").toInt(), mainAt.y() * 15);
  EXPECT_EQ(iniValue("RYOUKIN", "Left"), "1710");
  EXPECT_EQ(iniValue("SETTEI", "Top").toInt(), setteiAt.y() * 15);
  EXPECT_EQ(iniValue("SETTEI", "Left").toInt(), setteiAt.x() * 15);
}

// A settings window never opened in the run is brought back all the same:
// the next run opens it where the user can reach it.
TEST_F(AppTest, SettingsWindowStoredOutOfReachIsSavedOnTheScreenWithoutBeingOpened) {
  writeIni("[SETTEI]\nTop=-60000\nLeft=99999\n");
  startApp();
  main().close();
  EXPECT_EQ(app_->setteiWindow(), nullptr);
  const QPoint saved(iniValue("SETTEI", "Left").toInt() / 15,
                     iniValue("SETTEI", "Top").toInt() / 15);
  EXPECT_TRUE(TitleBarReachable(saved)) << saved.x() << ", " << saved.y();
}

// A stored place that would cut a window: its whole frame is moved onto the
// screen by the least move, and saved where it then stands; a place that
// fits is kept exactly, to the last pixel of the screen.
struct StoredPlaceCase {
  const char* name;
  QPoint fromBottomRight;  // the main window's stored place, from the area's corner past it
  QPoint movedBy;          // how far the start moves it
};

class StoredPlaceTest : public AppTest, public ::testing::WithParamInterface<StoredPlaceCase> {};

TEST_P(StoredPlaceTest, AFrameThatWouldBeCutMovesWholeOntoTheScreenByTheLeastMove) {
  // The main window's frame once shown, known before the stored place is read.
  startApp();
  const QSize frame = main().frameGeometry().size();
  main().close();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint corner = screen.bottomRight() + QPoint(1, 1) - QPoint(frame.width(), frame.height());
  const QPoint stored = corner + GetParam().fromBottomRight;
  writeIni("[RYOUKIN]\nTop=" + QByteArray::number(stored.y() * 15) +
           "\nLeft=" + QByteArray::number(stored.x() * 15) + "\n");
  // The offscreen platform tells no frame before a window shows, where an
  // X11 window manager is asked; a window that shows tells it instead.
  QWidget shown;
  shown.setGeometry(screen.left(), screen.top(), 50, 50);
  shown.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
  startApp();
  EXPECT_EQ(main().pos(), stored + GetParam().movedBy);
  EXPECT_TRUE(screen.contains(main().frameGeometry()))
      << main().frameGeometry().x() << ", " << main().frameGeometry().y();
  main().close();
  EXPECT_EQ(iniValue("RYOUKIN", "Left").toInt(), main().pos().x() * 15);
  EXPECT_EQ(iniValue("RYOUKIN", "Top").toInt(), main().pos().y() * 15);
}

INSTANTIATE_TEST_SUITE_P(
    Places, StoredPlaceTest,
    ::testing::Values(StoredPlaceCase{"AtTheCornerKeptExactly", {0, 0}, {0, 0}},
                      StoredPlaceCase{"WellInsideKeptExactly", {-60, -40}, {0, 0}},
                      StoredPlaceCase{"OnePixelPastTheBottom", {-60, 1}, {0, -1}},
                      StoredPlaceCase{"FiftyPixelsPastTheRight", {50, -40}, {-50, 0}},
                      StoredPlaceCase{"PastBothEnds", {100, 50}, {-100, -50}}),
    zopteran::testing::RowName());

// The settings window is made at the first 設定. A run that never opens it
// saves its edges as the window would report them, on whole pixels, and its
// tariffs as they were read; the first 設定 then opens it where the file says.
TEST_F(AppTest, SettingsNeverOpenedAreSavedAsTheWindowWouldStand) {
  writeIni("[SETTEI]\nTop=1000\nLeft=22.5\nKousokuTensouSokudo=3400\n");
  startApp();
  EXPECT_EQ(app_->setteiWindow(), nullptr);
  inSettingsWindow([this](ui::SetteiWindow& settei) {
    EXPECT_EQ(iniValue("SETTEI", "Top"), "1005");  // 67 pixels
    EXPECT_EQ(iniValue("SETTEI", "Left"), "30");   // 2 pixels
    EXPECT_EQ(settei.pos(), QPoint(2, 67));
  });
  main().close();
  EXPECT_EQ(iniValue("SETTEI", "Top"), "1005");
  EXPECT_EQ(iniValue("SETTEI", "Left"), "30");
  EXPECT_EQ(iniValue("SETTEI", "KousokuTensouSokudo"), "3400");
}

TEST_F(AppTest, FailingFirstCalculationShowsItsMessageAtTheCornerBeforeTheMainWindow) {
  writeIni("[SETTEI]\nTeisokuTensouSokudo=0\n");
  makeApp();
  bool mainShown = true;
  QPoint where(-1, -1);
  ui::testing::AnswerNextModal([&](QWidget* modal) {
    EXPECT_EQ(modal->objectName(), "ErrForm");
    mainShown = main().isVisible();
    where = modal->pos();
    QTest::mouseClick(modal->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  });
  app_->start();
  EXPECT_FALSE(mainShown);
  EXPECT_EQ(where, QPoint(0, 0));
  EXPECT_TRUE(main().isVisible());
  EXPECT_EQ(result("MoneyTei"), "0");  // nothing was written
}

TEST_F(AppTest, AnOptionKeyThatIsNoBooleanKeepsItsControlAndTheRestStillLoads) {
  writeIni(
      "[RYOUKIN]\nTop=300\nLeft=450\nFileSize=77\nUnitOption(0)=yes\nUnitOption(1)=True\n"
      "[SETTEI]\nTeisokuHirumaRyoukin=11\nHostYakanSyuuryouFun=30\n");
  startApp();
  EXPECT_EQ(mainField("FileSize")->text(), "77");
  EXPECT_FALSE(main().findChild<QRadioButton*>("UnitOption(0)")->isChecked());
  inSettingsWindow([](ui::SetteiWindow& settei) {
    EXPECT_EQ(settei.field("TeisokuHirumaRyoukin")->text(), "11");
    EXPECT_EQ(settei.field("HostYakanSyuuryouFun")->text(), "30");
  });
  main().close();
  EXPECT_EQ(iniValue("SETTEI", "TeisokuHirumaRyoukin"), "11");
  EXPECT_EQ(iniValue("RYOUKIN", "UnitOption(0)"), "False");
}

// Closing by the close box and by 終了 must leave the same file behind.
class EndingTest : public AppTest {
 protected:
  QByteArray fileAfterEnding(bool byQuitMenu) {
    programFolder_ = folder() + (byQuitMenu ? "/quit" : "/close");
    QDir().mkpath(programFolder_);
    quits_ = 0;
    startApp();
    inSettingsWindow(
        [](ui::SetteiWindow& settei) { settei.field("DenwaKijyunRyoukin")->setText("12"); });
    mainField("FileSize")->setText("4321");
    main().move(150, 120);
    if (byQuitMenu) {
      main().findChild<QAction*>("Quit_Menu")->trigger();
    } else {
      main().close();
    }
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(quits_, 1);
    // The help viewer is told to close before anything is saved.
    EXPECT_EQ(viewer_->calls.size(), 1u);
    if (!viewer_->calls.empty()) {
      const HelpCall& call = viewer_->calls.front();
      EXPECT_EQ(call.request, HelpRequest::kClose);
      EXPECT_EQ(app_->helpFile(), programFolder_ + "/ZOPTERAN.HLP");
      EXPECT_FALSE(call.settingsFileThen.contains("4321"));
    }
    return readIni();
  }
};

TEST_F(EndingTest, CloseBoxAndQuitMenuLeaveTheSameFile) {
  const QByteArray closed = fileAfterEnding(false);
  const QByteArray quit = fileAfterEnding(true);
  EXPECT_TRUE(closed.contains("FileSize=4321"));
  EXPECT_EQ(iniValue("RYOUKIN", "Top"), "1800");
  EXPECT_TRUE(closed.contains("DenwaKijyunRyoukin=12"));
  EXPECT_EQ(closed, quit);
}

TEST_F(AppTest, ShutdownRunsOnce) {
  startApp();
  main().findChild<QAction*>("Quit_Menu")->trigger();
  main().close();
  EXPECT_EQ(quits_, 1);
  EXPECT_EQ(viewer_->calls.size(), 1u);
}

}  // namespace
}  // namespace zopteran::app::testing
