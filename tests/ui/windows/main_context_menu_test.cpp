#include "ui/windows/main_context_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <functional>
#include <ostream>
#include <vector>

#include "main_context_menu_test_support.h"
#include "qt_print.h"
#include "row_name.h"

namespace zopteran::ui::testing {
namespace {

using zopteran::testing::PrintTo;

const QString kCopyItem = QStringLiteral("結果をコピー(&K)");

// --- Items of other rooms -------------------------------------------------------

// An item some other room adds, made the way it would make it.
MainContextMenu::ItemMaker Item(const char* text, std::vector<QString>* made) {
  return [text, made](QObject* owner) {
    made->push_back(QString::fromUtf8(text));
    return new QAction(QString::fromUtf8(text), owner);
  };
}

struct AddCase {
  const char* name;
  std::vector<const char*> before;  // added before the menu is first asked for
  std::vector<const char*> after;   // added once it has been shown
  QStringList windowMenu;           // outside the fields
};

class AddedItemsTest : public MainContextMenuTest, public ::testing::WithParamInterface<AddCase> {};

TEST_P(AddedItemsTest, StandAboveTheWindowsOwnInTheOrderAddedAndAreMadeWhenFirstNeeded) {
  std::vector<QString> made;
  for (const char* text : GetParam().before) window_.contextMenu().addItem(Item(text, &made));
  EXPECT_TRUE(made.empty());
  EXPECT_EQ(window_.contextMenu().menu(), nullptr);

  rightClick(find("Frame2"));
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(made.size(), GetParam().before.size());
  popup()->close();
  for (const char* text : GetParam().after) window_.contextMenu().addItem(Item(text, &made));
  EXPECT_EQ(made.size(), GetParam().before.size() + GetParam().after.size());

  rightClick(find("Frame2"));
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(popup()->objectName(), QStringLiteral("MainContextMenu"));
  EXPECT_EQ(TextsOf(popup()), GetParam().windowMenu);
  popup()->close();

  auto* field = find<QLineEdit>("FileSize");
  QMenu* standard = field->createStandardContextMenu();
  const QStringList expected = TextsOf(standard) + QStringList{"--"} + GetParam().windowMenu;
  delete standard;
  rightClick(field);
  ASSERT_NE(popup(), nullptr);
  EXPECT_EQ(TextsOf(popup()), expected);
  popup()->close();
  // Each item made once, however often the menus come up.
  EXPECT_EQ(made.size(), GetParam().before.size() + GetParam().after.size());
}

INSTANTIATE_TEST_SUITE_P(
    Menus, AddedItemsTest,
    ::testing::Values(
        AddCase{"NoneAdded", {}, {}, {kCopyItem}},
        AddCase{"OneBefore", {"一(&1)"}, {}, {"一(&1)", kCopyItem}},
        AddCase{"TwoBefore", {"一(&1)", "二(&2)"}, {}, {"一(&1)", "二(&2)", kCopyItem}},
        AddCase{"OneAfterTheFirstShowing", {}, {"一(&1)"}, {"一(&1)", kCopyItem}},
        AddCase{"BeforeAndAfter", {"一(&1)"}, {"二(&2)"}, {"一(&1)", "二(&2)", kCopyItem}}),
    zopteran::testing::RowName());

// --- The keyboard ------------------------------------------------------------------

TEST_F(MainContextMenuTest, ShiftF10AndTheMenuKeyOpenTheMenuOfTheFocusedControl) {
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
  std::function<void(MainContextMenuTest&)> setUp;
  const char* text;
};

class CopyResultsTest : public MainContextMenuTest, public ::testing::WithParamInterface<CopyCase> {
 public:
  using MainContextMenuTest::click;
  using MainContextMenuTest::enter1000KbAt1430;
  using MainContextMenuTest::type;
};

TEST_P(CopyResultsTest, PutsTheCalculationTheLabelsShowOnTheClipboardLineByLine) {
  GetParam().setUp(*this);
  QGuiApplication::clipboard()->clear();
  rightClick(find("Frame1"));
  ASSERT_NE(popup(), nullptr);
  QAction* copy = ItemOf(popup(), "CopyResults_Menu");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->text(), kCopyItem);
  copy->trigger();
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
                               [](MainContextMenuTest& fixture) {
                                 static_cast<CopyResultsTest&>(fixture).enter1000KbAt1430();
                               },
                               kCopyOf1000KbAt1430},
                      CopyCase{"PresentTimeInBytes",
                               [](MainContextMenuTest& fixture) { fixture.calculate(); },
                               "転送ファイル容量: 0 Byte\n"
                               "アクセス予定時刻: 00:00\n"
                               "低速回線 アクセス時間(分): 0.9\n"
                               "低速回線 トータル料金(円): 20\n"
                               "高速回線 アクセス時間(分): 0.5\n"
                               "高速回線 トータル料金(円): 35\n"},
                      // Typed, not calculated: the results are still those of 1000 KB at 14:30.
                      CopyCase{"TypedButUncalculatedInputs",
                               [](MainContextMenuTest& fixture) {
                                 auto& test = static_cast<CopyResultsTest&>(fixture);
                                 test.enter1000KbAt1430();
                                 test.type("FileSize", "5");
                                 test.type("DefTimeJi", "20");
                               },
                               kCopyOf1000KbAt1430},
                      // The labels keep what the failed calculation never replaced, and
                      // so the copy keeps the inputs that gave them.
                      CopyCase{"AFailureLeavesTheResultsShownBefore",
                               [](MainContextMenuTest& fixture) {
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
                               [](MainContextMenuTest& fixture) {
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
                               [](MainContextMenuTest& fixture) {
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
TEST_F(MainContextMenuTest, NothingIsCopiedBeforeACalculationHasWrittenAResult) {
  QGuiApplication::clipboard()->setText(QStringLiteral("held before"));
  auto copyItem = [this] {
    rightClick(find("Frame1"));
    EXPECT_NE(popup(), nullptr);
    QAction* item = popup() ? ItemOf(popup(), "CopyResults_Menu") : nullptr;
    if (popup()) popup()->close();
    return item;
  };
  QAction* item = copyItem();
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->isEnabled());
  window_.contextMenu().copyResults();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("held before"));

  // A calculation that fails before its first result still shows none.
  find<QLineEdit>("FileSize")->setText(QStringLiteral("abc"));
  AcknowledgeTheMessage();
  calculate();
  EXPECT_FALSE(copyItem()->isEnabled());
  window_.contextMenu().copyResults();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("held before"));

  find<QLineEdit>("FileSize")->setText(QStringLiteral("0"));
  calculate();
  EXPECT_TRUE(copyItem()->isEnabled());
  window_.contextMenu().copyResults();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(
      QStringLiteral("転送ファイル容量: 0 Byte\n")));
}

}  // namespace
}  // namespace zopteran::ui::testing
