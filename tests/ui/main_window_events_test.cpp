#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "main_window_test_support.h"
#include "row_name.h"
#include "ui/field_edit.h"

namespace zopteran::ui::testing {
namespace {

void ClickMenuBarItem(MainWindow& window, const char* name) {
  auto* action = window.findChild<QAction*>(QString::fromUtf8(name));
  ASSERT_NE(action, nullptr) << name;
  QMenuBar* bar = window.menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
}

// One row per event of the window: what the user does and how many
// calculations it must run.
struct Trigger {
  const char* name;
  std::function<void(MainWindowTest&, MainWindow&)> act;
  int calculations;
};

class TriggerTest : public MainWindowTest, public ::testing::WithParamInterface<Trigger> {};

TEST_P(TriggerTest, RunsTheCalculationOnlyForTheEventsThatAskForIt) {
  GetParam().act(*this, window_);
  EXPECT_EQ(calculations(), GetParam().calculations);
}

void ClickOption(MainWindowTest& test, const char* name) {
  auto* button = test.window_.findChild<QRadioButton*>(QString::fromUtf8(name));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void KeyIn(MainWindowTest& test, const char* name, Qt::Key key) {
  test.focus(name);
  QTest::keyClick(QApplication::focusWidget(), key);
}

void ClickLabel(MainWindow& window, const char* name) {
  auto* label = window.findChild<QLabel*>(QString::fromUtf8(name));
  ASSERT_NE(label, nullptr);
  QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
}

const Trigger kTriggers[] = {
    {"JikkoMenuClicked", [](MainWindowTest&, MainWindow& w) { ClickMenuBarItem(w, "Jikko_Menu"); },
     1},
    {"EnterInFileSize",
     [](MainWindowTest& t, MainWindow&) { KeyIn(t, "FileSize", Qt::Key_Return); }, 1},
    {"KeypadEnterInFileSize",
     [](MainWindowTest& t, MainWindow&) { KeyIn(t, "FileSize", Qt::Key_Enter); }, 1},
    {"EnterInDefTimeFun",
     [](MainWindowTest& t, MainWindow&) { KeyIn(t, "DefTimeFun", Qt::Key_Return); }, 1},
    {"EnterInDefTimeJi",
     [](MainWindowTest& t, MainWindow&) { KeyIn(t, "DefTimeJi", Qt::Key_Return); }, 0},
    {"ClickUnitKB", [](MainWindowTest& t, MainWindow&) { ClickOption(t, "UnitOption(0)"); }, 1},
    {"ClickUnitByteAlreadyChosen",
     [](MainWindowTest& t, MainWindow&) { ClickOption(t, "UnitOption(1)"); }, 1},
    {"ClickPresentTime", [](MainWindowTest& t, MainWindow&) { ClickOption(t, "JikokuOption(0)"); },
     1},
    {"ClickOtherTime", [](MainWindowTest& t, MainWindow&) { ClickOption(t, "JikokuOption(1)"); },
     1},
    {"ClickLowSpeedDai1",
     [](MainWindowTest& t, MainWindow&) { ClickOption(t, "TeisokuTelOption(0)"); }, 1},
    {"ClickLowSpeedDai2",
     [](MainWindowTest& t, MainWindow&) { ClickOption(t, "TeisokuTelOption(1)"); }, 1},
    {"ClickHighSpeedDai1",
     [](MainWindowTest& t, MainWindow&) { ClickOption(t, "KousokuTelOption(0)"); }, 1},
    {"ClickHighSpeedDai2",
     [](MainWindowTest& t, MainWindow&) { ClickOption(t, "KousokuTelOption(1)"); }, 1},
    {"ArrowKeyChoosesThePartner",
     [](MainWindowTest& t, MainWindow&) { KeyIn(t, "JikokuOption(0)", Qt::Key_Down); }, 1},
    {"SpaceOnAnOption",
     [](MainWindowTest& t, MainWindow&) { KeyIn(t, "TeisokuTelOption(1)", Qt::Key_Space); }, 1},
    {"ClickHighSpeedPhoneLabel", [](MainWindowTest&, MainWindow& w) { ClickLabel(w, "Label5"); },
     1},
    {"ClickLowSpeedPhoneLabel", [](MainWindowTest&, MainWindow& w) { ClickLabel(w, "Label4"); }, 0},
    {"ClickResultLabel", [](MainWindowTest&, MainWindow& w) { ClickLabel(w, "MoneyKou"); }, 0},
    {"TypingInFileSize",
     [](MainWindowTest& t, MainWindow&) {
       t.focus("FileSize");
       QTest::keyClicks(QApplication::focusWidget(), "1234");
     },
     0},
    {"LeavingAField", [](MainWindowTest& t, MainWindow&) { KeyIn(t, "DefTimeFun", Qt::Key_Tab); },
     0},
    {"ClockTick", [](MainWindowTest&, MainWindow& w) { w.updateClock(); }, 0},
    // The calculation after the settings window is the program's to run.
    {"SetteiMenuClicked",
     [](MainWindowTest&, MainWindow& w) { ClickMenuBarItem(w, "Settei_Menu"); }, 0},
};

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
  KeyIn(*this, "DefTimeJi", Qt::Key_Return);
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

void PrintTo(const EnterKey& row, std::ostream* os) {
  *os << row.name;
}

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
