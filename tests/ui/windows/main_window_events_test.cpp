#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "main_window_test_support.h"
#include "row_name.h"
#include "ui/controls/field_edit.h"

namespace zopteran::ui::testing {
namespace {

void ClickMenuBarItem(MainWindow& window, const char* name) {
  auto* action = window.findChild<QAction*>(QString::fromUtf8(name));
  ASSERT_NE(action, nullptr) << name;
  QMenuBar* bar = window.menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
}

class TriggerTest;

// One row per event of the window: what the user does, how many
// calculations it must run, and, where that is none, what shows that the
// window got the event and handled it (nothing at all also runs none).
struct Trigger {
  const char* name;
  std::function<void(TriggerTest&)> act;
  int calculations;
  std::function<void(TriggerTest&)> handled;
};

// Counts the mouse releases that reach a widget.
class ReleaseProbe : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) ++releases;
    return false;
  }
  int releases = 0;
};

class TriggerTest : public MainWindowTest, public ::testing::WithParamInterface<Trigger> {
 public:
  void clickOption(const char* name) {
    auto* button = find<QRadioButton>(name);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  }

  void keyIn(const char* name, Qt::Key key) {
    focus(name);
    QTest::keyClick(QApplication::focusWidget(), key);
  }

  // Where the label stands in the window, as the window system delivers a
  // click: to whatever widget is under the pointer there.
  void clickLabel(const char* name) {
    auto* label = find<QLabel>(name);
    ASSERT_NE(label, nullptr);
    label->installEventFilter(&labelProbe_);
    QTest::mouseClick(window_.windowHandle(), Qt::LeftButton, {},
                      label->mapTo(&window_, label->rect().center()));
  }

  void clickMenuBarItem(const char* name) { ClickMenuBarItem(window_, name); }

  void expectFocusOn(const char* name) const {
    EXPECT_EQ(QApplication::focusWidget(), find(name))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("nothing"));
  }

  ReleaseProbe labelProbe_;
};

TEST_P(TriggerTest, RunsTheCalculationOnlyForTheEventsThatAskForIt) {
  const Trigger& row = GetParam();
  row.act(*this);
  EXPECT_EQ(calculations(), row.calculations);
  if (row.handled) row.handled(*this);
}

void LabelGotTheClick(TriggerTest& t) {
  EXPECT_EQ(t.labelProbe_.releases, 1);
}

// clang-format off
const Trigger kTriggers[] = {
    {"JikkoMenuClicked", [](TriggerTest& t) { t.clickMenuBarItem("Jikko_Menu"); }, 1, {}},
    {"EnterInFileSize", [](TriggerTest& t) { t.keyIn("FileSize", Qt::Key_Return); }, 1, {}},
    {"KeypadEnterInFileSize", [](TriggerTest& t) { t.keyIn("FileSize", Qt::Key_Enter); }, 1, {}},
    {"EnterInDefTimeFun", [](TriggerTest& t) { t.keyIn("DefTimeFun", Qt::Key_Return); }, 1, {}},
    {"EnterInDefTimeJi", [](TriggerTest& t) { t.keyIn("DefTimeJi", Qt::Key_Return); }, 0,
     [](TriggerTest& t) { t.expectFocusOn("DefTimeFun"); }},
    {"ClickUnitKB", [](TriggerTest& t) { t.clickOption("UnitOption(0)"); }, 1, {}},
    {"ClickUnitByteAlreadyChosen", [](TriggerTest& t) { t.clickOption("UnitOption(1)"); }, 1, {}},
    {"ClickPresentTime", [](TriggerTest& t) { t.clickOption("JikokuOption(0)"); }, 1, {}},
    {"ClickOtherTime", [](TriggerTest& t) { t.clickOption("JikokuOption(1)"); }, 1, {}},
    {"ClickLowSpeedDai1", [](TriggerTest& t) { t.clickOption("TeisokuTelOption(0)"); }, 1, {}},
    {"ClickLowSpeedDai2", [](TriggerTest& t) { t.clickOption("TeisokuTelOption(1)"); }, 1, {}},
    {"ClickHighSpeedDai1", [](TriggerTest& t) { t.clickOption("KousokuTelOption(0)"); }, 1, {}},
    {"ClickHighSpeedDai2", [](TriggerTest& t) { t.clickOption("KousokuTelOption(1)"); }, 1, {}},
    {"ArrowKeyChoosesThePartner", [](TriggerTest& t) { t.keyIn("JikokuOption(0)", Qt::Key_Down); }, 1, {}},
    {"SpaceOnAnOption", [](TriggerTest& t) { t.keyIn("TeisokuTelOption(1)", Qt::Key_Space); }, 1, {}},
    {"ClickHighSpeedPhoneLabel", [](TriggerTest& t) { t.clickLabel("Label5"); }, 1, {}},
    {"ClickLowSpeedPhoneLabel", [](TriggerTest& t) { t.clickLabel("Label4"); }, 0, LabelGotTheClick},
    {"ClickResultLabel", [](TriggerTest& t) { t.clickLabel("MoneyKou"); }, 0, LabelGotTheClick},
    {"TypingInFileSize",
     [](TriggerTest& t) {
       t.focus("FileSize");
       QTest::keyClicks(QApplication::focusWidget(), "1234");
     },
     0, [](TriggerTest& t) { EXPECT_EQ(t.find<QLineEdit>("FileSize")->text(), "1234"); }},
    {"LeavingAField", [](TriggerTest& t) { t.keyIn("DefTimeFun", Qt::Key_Tab); }, 0,
     [](TriggerTest& t) { t.expectFocusOn("TeisokuTelOption(0)"); }},
    {"ClockTick",
     [](TriggerTest& t) {
       t.window_.setClock([] { return QTime(7, 5); });
       t.window_.updateClock();
     },
     0,
     [](TriggerTest& t) {
       EXPECT_EQ(t.text("TimeH"), "07");
       EXPECT_EQ(t.text("TimeM"), "05");
     }},
    // The calculation after the settings window is the program's to run.
    {"SetteiMenuClicked", [](TriggerTest& t) { t.clickMenuBarItem("Settei_Menu"); }, 0,
     [](TriggerTest& t) { EXPECT_EQ(t.log_, std::vector<std::string>{"settings"}); }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Events, TriggerTest, ::testing::ValuesIn(kTriggers),
                         zopteran::testing::RowName());

TEST_F(MainWindowTest, EnterInFileSizeCalculatesThenSelectsTheWholeText) {
  focus("FileSize");
  auto* field = find<QLineEdit>("FileSize");
  QTest::keyClicks(field, "500000");
  find<QRadioButton>("JikokuOption(1)")->setChecked(true);
  find<QLineEdit>("DefTimeJi")->setText("12");
  QTest::keyClick(field, Qt::Key_Return);
  // 500000 bytes at 12:00 with the initial tariffs.
  EXPECT_EQ(text("JikanTei"), "40.5");
  EXPECT_EQ(text("MoneyKou"), "260");
  EXPECT_EQ(field->text(), "500000");
  EXPECT_EQ(field->selectedText(), "500000");
}

TEST_F(MainWindowTest, EnterInDefTimeJiMovesToDefTimeFunWithItsTextSelected) {
  focus("DefTimeJi");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  auto* minute = find<QLineEdit>("DefTimeFun");
  EXPECT_EQ(QApplication::focusWidget(), minute);
  EXPECT_EQ(minute->selectedText(), "00");
  EXPECT_EQ(find<QLineEdit>("DefTimeJi")->text(), "03");
}

TEST_F(MainWindowTest, EnterInDefTimeFunLeavesCaretAndSelectionAlone) {
  focus("DefTimeFun");
  auto* minute = find<QLineEdit>("DefTimeFun");
  minute->setCursorPosition(1);
  QTest::keyClick(minute, Qt::Key_Return);
  EXPECT_EQ(minute->cursorPosition(), 1);
  EXPECT_FALSE(minute->hasSelectedText());
  EXPECT_EQ(minute->text(), "00");
}

// What 設定 then does is the application's: tests/app/settings_command_test.
TEST_F(MainWindowTest, SettingsMenuAsksForTheSettingsOnly) {
  ClickMenuBarItem(window_, "Settei_Menu");
  EXPECT_EQ(log_, std::vector<std::string>{"settings"});
}

TEST_F(MainWindowTest, QuitMenuAsksToCloseAndPutsTheWindowAway) {
  ClickMenuBarItem(window_, "Quit_Menu");
  EXPECT_EQ(log_, std::vector<std::string>{"close"});
  EXPECT_FALSE(window_.isVisible());
}

TEST_F(MainWindowTest, CloseBoxAsksToCloseAndIsNeverRefused) {
  EXPECT_TRUE(window_.close());
  EXPECT_EQ(log_, std::vector<std::string>{"close"});
}

struct MenuKey {
  const char* name;
  const char* field;
  QKeyCombination key;
  bool help;  // else the about window
};

class MenuKeyTest : public MainWindowTest, public ::testing::WithParamInterface<MenuKey> {};

TEST_P(MenuKeyTest, ReachesTheMenuFromATextFieldAndLeavesItsText) {
  QSignalSpy help(&window_, &MainWindow::helpRequested);
  QSignalSpy about(&window_, &MainWindow::aboutRequested);
  focus(GetParam().field);
  auto* field = find<QLineEdit>(GetParam().field);
  const QString before = field->text();
  field->setCursorPosition(static_cast<int>(before.size()));
  QTest::keyClick(field, GetParam().key.key(), GetParam().key.keyboardModifiers());
  EXPECT_EQ(field->text(), before);
  if (GetParam().help) {
    ASSERT_EQ(help.count(), 1);
    EXPECT_EQ(help.at(0).at(0).toInt(), 1000);
    EXPECT_EQ(about.count(), 0);
  } else {
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(help.count(), 0);
    EXPECT_FALSE(field->hasSelectedText());
  }
  EXPECT_EQ(calculations(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, MenuKeyTest,
    ::testing::Values(MenuKey{"CtrlHInFileSize", "FileSize", Qt::CTRL | Qt::Key_H, true},
                      MenuKey{"CtrlHInDefTimeJi", "DefTimeJi", Qt::CTRL | Qt::Key_H, true},
                      MenuKey{"CtrlAInFileSize", "FileSize", Qt::CTRL | Qt::Key_A, false},
                      MenuKey{"CtrlAInDefTimeFun", "DefTimeFun", Qt::CTRL | Qt::Key_A, false}),
    zopteran::testing::RowName());

TEST_F(MainWindowTest, HelpMenuItemAsksForTheGeneralTopic) {
  QSignalSpy help(&window_, &MainWindow::helpRequested);
  window_.findChild<QAction*>("Help2_Menu")->trigger();
  ASSERT_EQ(help.count(), 1);
  EXPECT_EQ(help.at(0).at(0).toInt(), 1000);
}

// Counts the key presses that get past a field to its parent.
class KeyProbe : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) ++presses;
    return false;
  }
  int presses = 0;
};

struct EnterKey {
  const char* name;
  const char* field;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

using zopteran::testing::PrintTo;

class EnterKeyTest : public MainWindowTest, public ::testing::WithParamInterface<EnterKey> {};

// Enter (carriage return, from either key) is the field's own: consumed
// there, never passed on to the window, the text untouched, and reported
// once per key.
TEST_P(EnterKeyTest, IsConsumedByTheFieldAndReportedOnce) {
  const EnterKey& row = GetParam();
  focus(row.field);
  auto* field = find<FieldEdit>(row.field);
  QSignalSpy reported(field, &FieldEdit::enterPressed);
  KeyProbe probe;
  field->parentWidget()->installEventFilter(&probe);
  field->setText("12");
  field->setCursorPosition(1);
  for (int press = 1; press <= 2; ++press) {
    QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers, QStringLiteral("\r"));
    QApplication::sendEvent(field, &event);
    EXPECT_TRUE(event.isAccepted()) << "press " << press;
    EXPECT_EQ(reported.count(), press);
  }
  EXPECT_EQ(probe.presses, 0);
  EXPECT_EQ(field->text(), "12");
}

INSTANTIATE_TEST_SUITE_P(
    Fields, EnterKeyTest,
    ::testing::Values(
        EnterKey{"ReturnInFileSize", "FileSize", Qt::Key_Return, Qt::NoModifier},
        EnterKey{"KeypadEnterInFileSize", "FileSize", Qt::Key_Enter, Qt::KeypadModifier},
        EnterKey{"ReturnInDefTimeJi", "DefTimeJi", Qt::Key_Return, Qt::NoModifier},
        EnterKey{"KeypadEnterInDefTimeJi", "DefTimeJi", Qt::Key_Enter, Qt::KeypadModifier},
        EnterKey{"ReturnInDefTimeFun", "DefTimeFun", Qt::Key_Return, Qt::NoModifier},
        EnterKey{"KeypadEnterInDefTimeFun", "DefTimeFun", Qt::Key_Enter, Qt::KeypadModifier}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::ui::testing
