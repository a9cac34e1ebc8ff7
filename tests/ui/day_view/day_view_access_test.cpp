#include "ui/day_view/day_view_access.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <functional>
#include <ostream>

#include "main_window_test_support.h"
#include "qt_print.h"
#include "row_name.h"
#include "ui/day_view/day_chart.h"
#include "ui/day_view/day_view_placement.h"
#include "ui/day_view/day_view_window.h"
#include "ui/windows/main_context_menu.h"
#include "ui/windows/open_beside.h"

namespace zopteran::ui::testing {
namespace {

// The main window with the day view hung off it as the program does.
class DayViewAccessTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    access_ = new DayViewAccess(window_);
  }
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    MainWindowTest::TearDown();
  }

  void type(const char* field, const QString& text) { find<QLineEdit>(field)->setText(text); }
  void click(const char* option) {
    auto* button = find<QRadioButton>(option);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  }
  // 1000 KB typed for 14:30: the second worked example.
  void enter1000KbAt1430() {
    type("FileSize", "1000");
    type("DefTimeJi", "14");
    type("DefTimeFun", "30");
    click("JikokuOption(1)");
    click("UnitOption(0)");
  }
  void rightClick(QWidget* widget) {
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
  }
  QMenu* popup() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  DayViewAccess* access_ = nullptr;
};

QStringList TextsOf(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    texts << (action->isSeparator() ? QStringLiteral("--") : action->text());
  }
  return texts;
}

// The access keys of a menu's items, "&&" being a plain ampersand.
QList<QChar> AccessKeys(const QMenu* menu) {
  QList<QChar> keys;
  for (const QAction* action : menu->actions()) {
    const QString text = action->text();
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != QLatin1Char('&')) continue;
      if (text[i + 1] != QLatin1Char('&')) keys << text[i + 1].toUpper();
      ++i;
    }
  }
  return keys;
}

const QString kDayViewItem = QStringLiteral("時刻別の料金(&D)…\tCtrl+T");
const QString kCopyItem = QStringLiteral("結果をコピー(&K)");

// --- Made when first asked for --------------------------------------------------

TEST_F(DayViewAccessTest, NeitherTheViewNorTheMenuExistsBeforeItIsFirstAskedFor) {
  calculate();
  EXPECT_EQ(access_->view(), nullptr);
  EXPECT_EQ(window_.findChild<DayViewWindow*>(), nullptr);
  EXPECT_EQ(access_->contextMenu().menu(), nullptr);
  EXPECT_EQ(window_.findChild<QMenu*>(QStringLiteral("MainContextMenu")), nullptr);

  rightClick(find("Frame2"));
  EXPECT_NE(access_->contextMenu().menu(), nullptr);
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

TEST_F(DayViewAccessTest, ShiftF10AndTheMenuKeyOpenTheMenuOfTheFocusedControl) {
  struct Case {
    const char* focus;
    const char* menu;
  };
  for (const Case& c :
       {Case{"FileSize", "FieldContextMenu"}, Case{"UnitOption(1)", "MainContextMenu"},
        Case{"DefTimeFun", "FieldContextMenu"}}) {
    focus(c.focus);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_NE(popup(), nullptr) << c.focus;
    EXPECT_EQ(popup()->objectName(), QString::fromUtf8(c.menu)) << c.focus;
    popup()->close();

    // The Menu key comes from the window system as a context menu event
    // for the focused control.
    focus(c.focus);
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QApplication::sendEvent(QApplication::focusWidget(), &menuKey);
    ASSERT_NE(popup(), nullptr) << c.focus;
    EXPECT_EQ(popup()->objectName(), QString::fromUtf8(c.menu)) << c.focus;
    popup()->close();
  }
  EXPECT_EQ(find<QLineEdit>("FileSize")->text(), QStringLiteral("0"));
}

// --- 結果をコピー ------------------------------------------------------------------

struct CopyCase {
  const char* name;
  std::function<void(DayViewAccessTest&)> setUp;
  const char* text;
};

using zopteran::testing::PrintTo;

class CopyResultsTest : public DayViewAccessTest, public ::testing::WithParamInterface<CopyCase> {
 public:
  using DayViewAccessTest::click;
  using DayViewAccessTest::enter1000KbAt1430;
  using DayViewAccessTest::type;
};

TEST_P(CopyResultsTest, PutsTheCalculationTheLabelsShowOnTheClipboardLineByLine) {
  GetParam().setUp(*this);
  QGuiApplication::clipboard()->clear();
  rightClick(find("Frame1"));
  ASSERT_NE(popup(), nullptr);
  popup()->actions().at(1)->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8().toStdString(),
            std::string(GetParam().text));
}

// The copy of the second worked example.
constexpr const char* kCopyOf1000KbAt1430 =
    "転送ファイル容量: 1000 KB\n"
    "アクセス予定時刻: 14:30\n"
    "低速回線 アクセス時間(分): 82.1\n"
    "低速回線 トータル料金(円): 1100\n"
    "高速回線 アクセス時間(分): 22.9\n"
    "高速回線 トータル料金(円): 655\n";

// Answers the message of the calculation about to fail with 了解.
void AcknowledgeTheMessage() {
  AnswerNextModal([](QWidget* modal) {
    QTest::mouseClick(modal->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Shown, CopyResultsTest,
    ::testing::Values(CopyCase{"TypedTime",
                               [](DayViewAccessTest& fixture) {
                                 static_cast<CopyResultsTest&>(fixture).enter1000KbAt1430();
                               },
                               kCopyOf1000KbAt1430},
                      CopyCase{"PresentTimeInBytes",
                               [](DayViewAccessTest& fixture) { fixture.calculate(); },
                               "転送ファイル容量: 0 Byte\n"
                               "アクセス予定時刻: 00:00\n"
                               "低速回線 アクセス時間(分): 0.9\n"
                               "低速回線 トータル料金(円): 20\n"
                               "高速回線 アクセス時間(分): 0.5\n"
                               "高速回線 トータル料金(円): 35\n"},
                      // Typed, not calculated: the results are still those of 1000 KB at 14:30.
                      CopyCase{"TypedButUncalculatedInputs",
                               [](DayViewAccessTest& fixture) {
                                 auto& test = static_cast<CopyResultsTest&>(fixture);
                                 test.enter1000KbAt1430();
                                 test.type("FileSize", "5");
                                 test.type("DefTimeJi", "20");
                               },
                               kCopyOf1000KbAt1430},
                      // The labels keep what the failed calculation never replaced, and
                      // so the copy keeps the inputs that gave them.
                      CopyCase{"AFailureLeavesTheResultsShownBefore",
                               [](DayViewAccessTest& fixture) {
                                 auto& test = static_cast<CopyResultsTest&>(fixture);
                                 test.enter1000KbAt1430();
                                 test.type("FileSize", "abc");
                                 AcknowledgeTheMessage();
                                 fixture.calculate();
                               },
                               kCopyOf1000KbAt1430},
                      // Stopped at the billing unit: the minutes are new, the totals the
                      // labels still show belong to 1000 KB and are not copied beside 2000.
                      CopyCase{"AFailureAfterTheMinutes",
                               [](DayViewAccessTest& fixture) {
                                 auto& test = static_cast<CopyResultsTest&>(fixture);
                                 test.enter1000KbAt1430();
                                 test.type("FileSize", "2000");
                                 fixture.tariffs_.HostKijyunByou_Tei.clear();
                                 AcknowledgeTheMessage();
                                 fixture.calculate();
                                 EXPECT_EQ(fixture.text("JikanTei"), QStringLiteral("163.4"));
                                 EXPECT_EQ(fixture.text("MoneyTei"), QStringLiteral("1100"));
                               },
                               "転送ファイル容量: 2000 KB\n"
                               "アクセス予定時刻: 14:30\n"
                               "低速回線 アクセス時間(分): 163.4\n"
                               "低速回線 トータル料金(円): 計算できません\n"
                               "高速回線 アクセス時間(分): 45.4\n"
                               "高速回線 トータル料金(円): 計算できません\n"},
                      // 第二 on the low-speed line, calculated at 22:59 (the phone's night
                      // band, 1370 yen); the clock has gone on to 23:00 (late night, 1240
                      // yen) when the user copies.
                      CopyCase{"TheClockMovedOnAfterTheCalculation",
                               [](DayViewAccessTest& fixture) {
                                 auto& test = static_cast<CopyResultsTest&>(fixture);
                                 test.type("FileSize", "1000");
                                 test.click("UnitOption(0)");
                                 test.click("TeisokuTelOption(1)");
                                 fixture.window_.setClock([] { return QTime(22, 59); });
                                 test.click("JikokuOption(0)");
                                 fixture.window_.setClock([] { return QTime(23, 0); });
                                 fixture.window_.updateClock();
                                 EXPECT_EQ(fixture.text("TimeH"), QStringLiteral("23"));
                                 EXPECT_EQ(fixture.text("TimeM"), QStringLiteral("00"));
                               },
                               "転送ファイル容量: 1000 KB\n"
                               "アクセス予定時刻: 22:59\n"
                               "低速回線 アクセス時間(分): 82.1\n"
                               "低速回線 トータル料金(円): 1370\n"
                               "高速回線 アクセス時間(分): 22.9\n"
                               "高速回線 トータル料金(円): 655\n"}),
    zopteran::testing::RowName());

// Until a calculation has written a label they show only their first texts,
// which no input gave: the item is greyed and the clipboard keeps what it held.
TEST_F(DayViewAccessTest, NothingIsCopiedBeforeACalculationHasWrittenAResult) {
  QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
  auto copyItem = [this] {
    rightClick(find("Frame1"));
    EXPECT_NE(popup(), nullptr);
    QAction* item = popup() ? popup()->actions().at(1) : nullptr;
    if (popup()) popup()->close();
    return item;
  };
  QAction* item = copyItem();
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isEnabled());
  access_->contextMenu().copyResults();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("held before"));

  // A calculation that fails before its first result still shows none.
  find<QLineEdit>("FileSize")->setText(QStringLiteral("abc"));
  AcknowledgeTheMessage();
  calculate();
  EXPECT_FALSE(copyItem()->isEnabled());
  access_->contextMenu().copyResults();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("held before"));

  find<QLineEdit>("FileSize")->setText(QStringLiteral("0"));
  calculate();
  EXPECT_TRUE(copyItem()->isEnabled());
  access_->contextMenu().copyResults();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(
      QStringLiteral("転送ファイル容量: 0 Byte\n")));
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
      QStringLiteral("高速回線は 03:00〜08:00 の開始が最安で 520円（14:30 開始より 135円安い）"));

  // A size typed and Enter: the view shows the day of the new size.
  focus("FileSize");
  QTest::keyClicks(QApplication::focusWidget(), "2000");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  const QString after2000 = cheapestKou();
  EXPECT_EQ(
      after2000,
      QStringLiteral("高速回線は 03:00〜08:00 の開始が最安で 1020円（14:30 開始より 265円安い）"));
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
  EXPECT_TRUE(
      view->findChild<QLabel*>("CheapestKou")->text().contains(QStringLiteral("05:00 開始も最安")));
  const QString hiddenText = view->findChild<QLabel*>("DayReadout")->text();
  access_->open();
  EXPECT_EQ(access_->view(), view);
  EXPECT_NE(view->findChild<QLabel*>("DayReadout")->text(), hiddenText);
  ASSERT_NE(view->profile(), nullptr);
  EXPECT_EQ(QString::fromStdString(view->profile()->total(calc::LineKind::Kousoku, 5 * 60).text),
            text("MoneyKou"));
}

}  // namespace
}  // namespace zopteran::ui::testing
