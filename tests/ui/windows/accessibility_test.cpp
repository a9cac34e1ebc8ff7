// What a screen reader is told about every control of the windows: its role,
// its name from the captions that place it, its state and its value.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <cctype>
#include <string>

#include "main_window_test_support.h"
#include "ui/windows/about_window.h"
#include "ui/windows/err_form.h"
#include "ui/windows/settei_window.h"

namespace zopteran::ui::testing {
namespace {

struct Expected {
  const char* objectName;
  QAccessible::Role role;
  const char* name;
};

void PrintTo(const Expected& row, std::ostream* os) {
  *os << row.objectName;
}

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// Role and name of one control, as the accessibility layer gives them.
void ExpectSpoken(QObject* control, const Expected& row) {
  ASSERT_NE(control, nullptr) << row.objectName;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
  ASSERT_NE(accessible, nullptr) << row.objectName;
  EXPECT_EQ(accessible->role(), row.role) << row.objectName;
  EXPECT_EQ(Utf8(accessible->text(QAccessible::Name)), row.name) << row.objectName;
}

// The main window, in the order of its tab order and then its values.
const Expected kMainWindow[] = {
    {"FileSize", QAccessible::EditableText, "転送ファイル容量"},
    {"UnitOption(1)", QAccessible::RadioButton, "Byte"},
    {"UnitOption(0)", QAccessible::RadioButton, "KB"},
    {"JikokuOption(0)", QAccessible::RadioButton, "アクセス予定時刻 現在"},
    {"JikokuOption(1)", QAccessible::RadioButton, "アクセス予定時刻 別時刻"},
    {"DefTimeJi", QAccessible::EditableText, "アクセス予定時刻 時"},
    {"DefTimeFun", QAccessible::EditableText, "アクセス予定時刻 分"},
    {"TeisokuTelOption(0)", QAccessible::RadioButton, "低速回線 電話 第一"},
    {"TeisokuTelOption(1)", QAccessible::RadioButton, "低速回線 電話 第二"},
    {"KousokuTelOption(0)", QAccessible::RadioButton, "高速回線 電話 第一"},
    {"KousokuTelOption(1)", QAccessible::RadioButton, "高速回線 電話 第二"},
    {"JikanTei", QAccessible::StaticText, "低速回線 アクセス時間(分)"},
    {"MoneyTei", QAccessible::StaticText, "低速回線 トータル料金(円)"},
    {"JikanKou", QAccessible::StaticText, "高速回線 アクセス時間(分)"},
    {"MoneyKou", QAccessible::StaticText, "高速回線 トータル料金(円)"},
    {"TimeH", QAccessible::StaticText, "アクセス予定時刻 現在 時"},
    {"TimeM", QAccessible::StaticText, "アクセス予定時刻 現在 分"},
    {"Frame6", QAccessible::Grouping, "低速回線"},
    {"Frame1", QAccessible::Grouping, "高速回線"},
    {"Frame5", QAccessible::Grouping, "転送ファイル容量"},
    {"Frame2", QAccessible::Grouping, "アクセス予定時刻"},
    {"Label10", QAccessible::StaticText, "アクセス時間(分)"},
    {"Label5", QAccessible::StaticText, "電話"},
};

class MainWindowSpokenTest : public MainWindowTest,
                             public ::testing::WithParamInterface<Expected> {};

TEST_P(MainWindowSpokenTest, SaysWhatItIs) {
  ExpectSpoken(window_.findChild<QWidget*>(QString::fromUtf8(GetParam().objectName)), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Controls, MainWindowSpokenTest, ::testing::ValuesIn(kMainWindow),
                         [](const auto& row) {
                           std::string name;
                           for (const char* c = row.param.objectName; *c; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

class MainWindowAccessibilityTest : public MainWindowTest {
 protected:
  QAccessibleInterface* accessible(const char* name) const {
    return QAccessible::queryAccessibleInterface(find(name));
  }
};

// The main window is a window named by its title, and a reader going through
// it meets the client area and its controls first, then the menu bar.
TEST_F(MainWindowAccessibilityTest, WindowHoldsTheClientAreaThenTheMenuBar) {
  ExpectSpoken(&window_, {"ryoukin", QAccessible::Window, "ゾプテラン"});
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&window_);
  QList<QObject*> children;
  for (int i = 0; i < window->childCount(); ++i) children << window->child(i)->object();
  EXPECT_EQ(children, (QList<QObject*>{window_.clientArea(), window_.menuBar()}));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window_.menuBar())->role(), QAccessible::MenuBar);
}

// A result is read as name and value ("低速回線 トータル料金(円)": "20"): the
// value is the label's text, through the value text and the text interface,
// and it follows each calculation.
TEST_F(MainWindowAccessibilityTest, ResultsAndClockAreReadAsTheirText) {
  tariffs_.DenwaKijyunRyoukin = "20";
  find<QLineEdit>("FileSize")->setText("1");
  window_.findChild<QAction*>("Jikko_Menu")->trigger();
  for (const char* name : {"JikanTei", "MoneyTei", "JikanKou", "MoneyKou", "TimeH", "TimeM"}) {
    const QString shown = text(name);
    ASSERT_FALSE(shown.isEmpty()) << name;
    QAccessibleInterface* label = accessible(name);
    EXPECT_EQ(label->text(QAccessible::Value), shown) << name;
    QAccessibleTextInterface* characters = label->textInterface();
    ASSERT_NE(characters, nullptr) << name;
    EXPECT_EQ(characters->characterCount(), shown.size()) << name;
    EXPECT_EQ(characters->text(0, characters->characterCount()), shown) << name;
    EXPECT_TRUE(label->state().readOnly) << name;
  }
  EXPECT_NE(text("MoneyTei"), "0");  // the calculation wrote what was read
}

// Each option button is a checkable radio button whose checked state is the
// button's choice, also after the user or the program changes it.
TEST_F(MainWindowAccessibilityTest, OptionButtonsTellWhetherTheyAreChosen) {
  for (const char* name : {"UnitOption(0)", "UnitOption(1)", "JikokuOption(0)", "JikokuOption(1)",
                           "TeisokuTelOption(0)", "TeisokuTelOption(1)", "KousokuTelOption(0)",
                           "KousokuTelOption(1)"}) {
    auto* button = find<QRadioButton>(name);
    QAccessibleInterface* option = accessible(name);
    EXPECT_TRUE(option->state().checkable) << name;
    EXPECT_EQ(option->state().checked, button->isChecked()) << name;
  }
  EXPECT_TRUE(accessible("UnitOption(1)")->state().checked);
  EXPECT_FALSE(accessible("UnitOption(0)")->state().checked);
  QTest::mouseClick(find<QRadioButton>("UnitOption(0)"), Qt::LeftButton);
  EXPECT_TRUE(accessible("UnitOption(0)")->state().checked);
  EXPECT_FALSE(accessible("UnitOption(1)")->state().checked);
}

// A screen reader's "toggle" chooses the button as a click does: the partner
// is cleared and the calculation runs.
TEST_F(MainWindowAccessibilityTest, ToggleActionChoosesTheButtonLikeAClick) {
  QAccessibleActionInterface* actions = accessible("KousokuTelOption(1)")->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  const int before = calculations();
  actions->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_TRUE(find<QRadioButton>("KousokuTelOption(1)")->isChecked());
  EXPECT_FALSE(find<QRadioButton>("KousokuTelOption(0)")->isChecked());
  EXPECT_EQ(calculations(), before + 1);
}

// The settings window: every field by its frame and the captions of its
// row, column and unit, as the window shows them; no two alike.
const Expected kSettingsWindow[] = {
    {"TeisokuHirumaRyoukin", QAccessible::EditableText, "ホスト設定(低速回線) 昼間 基本料金(円)"},
    {"TeisokuYakanRyoukin", QAccessible::EditableText, "ホスト設定(低速回線) 夜間 基本料金(円)"},
    {"HostKijyunByou_Tei", QAccessible::EditableText, "ホスト設定(低速回線) 基準時間(秒)"},
    {"TeisokuOverHead", QAccessible::EditableText, "ホスト設定(低速回線) オーバー ヘッド (秒)"},
    {"TeisokuTensouSokudo", QAccessible::EditableText, "ホスト設定(低速回線) 転送速度 (Byte/sec)"},
    {"KousokuHirumaRyoukin", QAccessible::EditableText, "ホスト設定(高速回線) 昼間 基本料金(円)"},
    {"KousokuYakanRyoukin", QAccessible::EditableText, "ホスト設定(高速回線) 夜間 基本料金(円)"},
    {"HostKijyunByou_Kou", QAccessible::EditableText, "ホスト設定(高速回線) 基準時間(秒)"},
    {"KousokuOverHead", QAccessible::EditableText, "ホスト設定(高速回線) オーバー ヘッド (秒)"},
    {"KousokuTensouSokudo", QAccessible::EditableText, "ホスト設定(高速回線) 転送速度 (Byte/sec)"},
    {"DenwaHirumaDai1", QAccessible::EditableText, "電話料金設定 昼間 第一 秒"},
    {"DenwaHirumaDai2", QAccessible::EditableText, "電話料金設定 昼間 第二 秒"},
    {"DenwaKijyunRyoukin", QAccessible::EditableText, "電話料金設定 基準料金(円)"},
    {"DenwaYakanDai1", QAccessible::EditableText, "電話料金設定 夜間 第一 秒"},
    {"DenwaYakanDai2", QAccessible::EditableText, "電話料金設定 夜間 第二 秒"},
    {"DenwaYakanKaishiJi", QAccessible::EditableText, "電話料金設定 夜間 時"},
    {"DenwaYakanKaishiFun", QAccessible::EditableText, "電話料金設定 夜間 分"},
    {"DenwaYakanSyuuryouJi", QAccessible::EditableText, "電話料金設定 夜間 ～ 時"},
    {"DenwaYakanSyuuryouFun", QAccessible::EditableText, "電話料金設定 夜間 ～ 分"},
    {"DenwaShinyaDai1", QAccessible::EditableText, "電話料金設定 深夜 第一 秒"},
    {"DenwaShinyaDai2", QAccessible::EditableText, "電話料金設定 深夜 第二 秒"},
    {"DenwaShinyaKaishiJi", QAccessible::EditableText, "電話料金設定 深夜 時"},
    {"DenwaShinyaKaishiFun", QAccessible::EditableText, "電話料金設定 深夜 分"},
    {"DenwaShinyaSyuuryouJi", QAccessible::EditableText, "電話料金設定 深夜 ～ 時"},
    {"DenwaShinyaSyuuryouFun", QAccessible::EditableText, "電話料金設定 深夜 ～ 分"},
    {"HostYakanKaishiJi", QAccessible::EditableText, "ホスト設定(共通) 夜間料金適応時間帯 時"},
    {"HostYakanKaishiFun", QAccessible::EditableText, "ホスト設定(共通) 夜間料金適応時間帯 分"},
    {"HostYakanSyuuryouJi", QAccessible::EditableText, "ホスト設定(共通) 夜間料金適応時間帯 ～ 時"},
    {"HostYakanSyuuryouFun", QAccessible::EditableText,
     "ホスト設定(共通) 夜間料金適応時間帯 ～ 分"},
    {"Help_", QAccessible::Button, "？"},
    {"modoru", QAccessible::Button, "中止"},
    {"kakikomi", QAccessible::Button, "記憶"},
    {"Frame5", QAccessible::Grouping, "ホスト設定(低速回線)"},
    {"Frame1", QAccessible::Grouping, "ホスト設定(高速回線)"},
    {"Frame6", QAccessible::Grouping, "電話料金設定"},
    {"Frame7", QAccessible::Grouping, "ホスト設定(共通)"},
    {"Settei", QAccessible::Dialog, "ゾプテラン の設定"},
};

class SettingsWindowSpokenTest : public UiTest, public ::testing::WithParamInterface<Expected> {};

TEST_P(SettingsWindowSpokenTest, SaysWhatItIs) {
  SetteiWindow settings;
  const QString name = QString::fromUtf8(GetParam().objectName);
  QObject* control = settings.objectName() == name ? &settings : settings.findChild<QWidget*>(name);
  ExpectSpoken(control, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Controls, SettingsWindowSpokenTest, ::testing::ValuesIn(kSettingsWindow),
                         [](const auto& row) { return std::string(row.param.objectName); });

TEST(SettingsWindowNames, NoTwoFieldsShareAName) {
  SetteiWindow settings;
  QSet<QString> names;
  for (auto* field : settings.findChildren<QLineEdit*>()) {
    names.insert(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name));
  }
  EXPECT_EQ(names.size(), SetteiWindow::kFieldCount);
}

// The message window is an alert named by its title and described by its
// message, each time it comes up. (That it is announced as an alert when
// shown needs a live accessibility bridge: the end-to-end test listens.)
using MessageWindowAccessibilityTest = MainWindowTest;

TEST_F(MessageWindowAccessibilityTest, IsAnAlertReadWithItsMessage) {
  const QString message = QString::fromUtf8("未入力の項目があるなど、設定に誤りがあります。");
  find<QLineEdit>("FileSize")->setText("abc");
  for (int showing = 1; showing <= 2; ++showing) {  // first and later showings
    QString name, description, label;
    QAccessible::Role role = QAccessible::NoRole;
    AnswerNextModal([&](QWidget* modal) {
      QAccessibleInterface* window = QAccessible::queryAccessibleInterface(modal);
      role = window->role();
      name = window->text(QAccessible::Name);
      description = window->text(QAccessible::Description);
      label = QAccessible::queryAccessibleInterface(modal->findChild<QLabel*>("ErrorMessage"))
                  ->text(QAccessible::Name);
      QTest::mouseClick(modal->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    calculate();
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_EQ(Utf8(name), "ゾプテランのエラーメッセージ");
    EXPECT_EQ(description, message);
    EXPECT_EQ(label, message);
  }
  ExpectSpoken(window_.errForm()->findChild<QPushButton*>("Command1"),
               {"Command1", QAccessible::Button, "了解"});
}

// The about window: its texts as they stand, its one button by its caption.
TEST(AboutWindowNames, TextsAndButtonAreRead) {
  AboutWindow about;
  ExpectSpoken(&about, {"About", QAccessible::Dialog, "このソフトについて"});
  ExpectSpoken(about.findChild<QPushButton*>("Command1"),
               {"Command1", QAccessible::Button, "戻る"});
  for (auto* label : about.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;  // the icon
    ExpectSpoken(label, {"label", QAccessible::StaticText, label->text().toUtf8().constData()});
  }
  ExpectSpoken(about.findChild<QLabel*>("Label1"),
               {"Label1", QAccessible::StaticText, "ゾプテラン"});
}

}  // namespace
}  // namespace zopteran::ui::testing
