#include "ui/day_view/day_view_access.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QTest>

#include "main_context_menu_test_support.h"
#include "qt_print.h"
#include "ui/day_view/day_chart.h"
#include "ui/day_view/day_view_placement.h"
#include "ui/day_view/day_view_window.h"
#include "ui/windows/main_context_menu.h"
#include "ui/windows/open_beside.h"

namespace zopteran::ui::testing {
namespace {

// The main window with the day view hung off it as the program does, told
// of every calculation as the program tells it.
class DayViewAccessTest : public MainContextMenuTest {
 protected:
  void SetUp() override {
    MainContextMenuTest::SetUp();
    access_ = new DayViewAccess(window_);
  }
  void calculated(const calc::CalcInputs& inputs, const calc::TariffSettings& tariffs) override {
    if (access_) access_->follow(inputs, tariffs);
  }

  DayViewAccess* access_ = nullptr;
};

const QString kDayViewItem = QStringLiteral("時刻別の料金(&D)…\tCtrl+T");
const QString kCopyItem = QStringLiteral("結果をコピー(&K)");

// --- Made when first asked for --------------------------------------------------

TEST_F(DayViewAccessTest, NeitherTheViewNorTheMenuExistsBeforeItIsFirstAskedFor) {
  calculate();
  EXPECT_EQ(access_->view(), nullptr);
  EXPECT_EQ(window_.findChild<DayViewWindow*>(), nullptr);
  EXPECT_EQ(window_.contextMenu().menu(), nullptr);
  EXPECT_EQ(window_.findChild<QMenu*>(QStringLiteral("MainContextMenu")), nullptr);

  rightClick(find("Frame2"));
  EXPECT_NE(window_.contextMenu().menu(), nullptr);
  EXPECT_EQ(access_->view(), nullptr);
  popup()->actions().constFirst()->trigger();
  ASSERT_NE(access_->view(), nullptr);
  EXPECT_TRUE(access_->view()->isVisible());
}

// --- The menus ---------------------------------------------------------------------

TEST_F(DayViewAccessTest, TheWindowsMenuHoldsTheTwoItemsWhereverTheRightButtonIsPressed) {
  for (const char* name : {"Frame6", "JikanTei", "KousokuTelOption(1)", "Label5", "client"}) {
    rightClick(find(name));
    ASSERT_NE(popup(), nullptr) << name;
    EXPECT_EQ(popup()->objectName(), QStringLiteral("MainContextMenu")) << name;
    EXPECT_EQ(TextsOf(popup()), (QStringList{kDayViewItem, kCopyItem})) << name;
    popup()->close();
  }
  rightClick(window_.menuBar());
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->objectName(), QStringLiteral("MainContextMenu"));
}

TEST_F(DayViewAccessTest, AFieldsMenuIsQtsEditingMenuWithTheTwoItemsAtItsEnd) {
  for (const char* name : {"FileSize", "DefTimeJi", "DefTimeFun"}) {
    auto* field = find<QLineEdit>(name);
    QMenu* standard = field->createStandardContextMenu();
    const QStringList expected = TextsOf(standard) + QStringList{"--", kDayViewItem, kCopyItem};
    const QList<QChar> standardKeys = AccessKeys(standard);
    delete standard;
    ASSERT_TRUE(standardKeys.contains(QLatin1Char('T')))
        << "the Japanese editing menu is not loaded: "
        << TextsOf(field->createStandardContextMenu()).join(" ").toStdString();

    rightClick(field);
    ASSERT_NE(popup(), nullptr) << name;
    EXPECT_EQ(TextsOf(popup()), expected) << name;
    const QList<QChar> keys = AccessKeys(popup());
    EXPECT_EQ(QSet<QChar>(keys.begin(), keys.end()).size(), keys.size())
        << name << ": " << TextsOf(popup()).join(" ").toStdString();
    popup()->close();
  }
}

// --- The view follows the main window ----------------------------------------------

TEST_F(DayViewAccessTest, CtrlTOpensTheViewBesideTheMainWindowWithTheFocusOnTheChart) {
  focus("FileSize");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
  DayViewWindow* view = access_->view();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(find<QLineEdit>("FileSize")->text(), QStringLiteral("0"));
  // The offscreen platform leaves activation to the test, as a window
  // manager would do it for the user.
  QApplication::setActiveWindow(view);
  ASSERT_TRUE(QTest::qWaitForWindowActive(view));
  EXPECT_EQ(QApplication::focusWidget(), view->chart());
  const QRect available = window_.screen()->availableGeometry();
  EXPECT_EQ(view->frameGeometry(),
            FrameBeside(BesideRule::kAnySideOrLeastCovering, window_.frameGeometry(),
                        view->frameGeometry().size(), available));
  EXPECT_TRUE(available.contains(view->frameGeometry()))
      << ::testing::PrintToString(view->frameGeometry());
}

TEST_F(DayViewAccessTest, EveryCalculationRedrawsTheOpenViewAndAHiddenOneCatchesUp) {
  enter1000KbAt1430();
  access_->open();
  DayViewWindow* view = access_->view();
  auto cheapestKou = [view] { return view->findChild<QLabel*>("CheapestKou")->text(); };
  EXPECT_EQ(
      cheapestKou(),
      QStringLiteral(
          "高速回線は 03:00〜08:00 に開始すると最安の 520円（14:30 に開始するより 135円安い）"));

  // A size typed and Enter: the view shows the day of the new size.
  focus("FileSize");
  QTest::keyClicks(QApplication::focusWidget(), "2000");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  const QString after2000 = cheapestKou();
  EXPECT_EQ(
      after2000,
      QStringLiteral(
          "高速回線は 03:00〜08:00 に開始すると最安の 1020円（14:30 に開始するより 265円安い）"));
  EXPECT_EQ(text("MoneyKou"), QStringLiteral("1285"));

  // Another time moves the marker.
  type("DefTimeJi", "05");
  type("DefTimeFun", "00");
  focus("DefTimeFun");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(view->chart()->markedMinute(), 5 * 60);

  // Hidden, it is not redrawn; opened again, it shows the latest calculation.
  view->close();
  click("UnitOption(1)");
  EXPECT_TRUE(view->findChild<QLabel*>("CheapestKou")
                  ->text()
                  .contains(QStringLiteral("05:00 に開始しても最安")));
  const QString hiddenText = view->findChild<QLabel*>("DayReadout")->text();
  access_->open();
  EXPECT_EQ(access_->view(), view);
  EXPECT_NE(view->findChild<QLabel*>("DayReadout")->text(), hiddenText);
  ASSERT_NE(view->profile(), nullptr);
  EXPECT_EQ(QString::fromStdString(view->profile()->total(calc::LineKind::Kousoku, 5 * 60).text),
            text("MoneyKou"));
}

// The main window's time moved by a calculation: a cursor on the marker goes
// with it, and the readout and both savings name the new minute.
TEST_F(DayViewAccessTest, ARecalculationAtAnotherTimeTakesTheCursorAndEveryTextThere) {
  enter1000KbAt1430();
  access_->open();
  DayViewWindow* view = access_->view();
  auto label = [view](const char* name) {
    return view->findChild<QLabel*>(QString::fromUtf8(name))->text();
  };
  type("DefTimeFun", "31");
  focus("DefTimeFun");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(view->chart()->markedMinute(), 14 * 60 + 31);
  EXPECT_EQ(view->chart()->cursorMinute(), 14 * 60 + 31);
  EXPECT_EQ(
      label("DayReadout"),
      QStringLiteral(
          "14:31 に開始すると、低速回線は 15:53 終了で 1100円、高速回線は 14:53 終了で 655円"));
  EXPECT_EQ(
      label("CheapestTei"),
      QStringLiteral(
          "低速回線は 03:00〜08:00 に開始すると最安の 866円（14:31 に開始するより 234円安い）"));
  EXPECT_EQ(
      label("CheapestKou"),
      QStringLiteral(
          "高速回線は 03:00〜08:00 に開始すると最安の 520円（14:31 に開始するより 135円安い）"));
}

}  // namespace
}  // namespace zopteran::ui::testing
