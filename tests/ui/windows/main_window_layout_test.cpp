#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSet>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include "ipa_fonts.h"
#include "main_window_test_support.h"
#include "row_name.h"
#include "ui/controls/field_edit.h"

namespace zopteran::ui::testing {
namespace {

TEST_F(MainWindowTest, WindowHasItsCaptionAFixedClientAreaAndNoMaximiseBox) {
  EXPECT_EQ(window_.objectName(), "ryoukin");
  EXPECT_EQ(window_.windowTitle(), "ゾプテラン");
  EXPECT_EQ(window_.clientArea()->size(), QSize(308, 199));  // 4620 x 2985 twips
  EXPECT_EQ(window_.minimumSize(), window_.maximumSize());
  const Qt::WindowFlags flags = window_.windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(window_.windowIcon().isNull());
}

TEST(MainWindowPlacement, DesignPositionBeforeAnySettings) {
  MainWindow window;
  EXPECT_EQ(window.pos(), QPoint(114, 309));  // 1710, 4635 twips
}

TEST_F(MainWindowTest, FileSizeHasTheFocusWhenTheWindowIsFirstShown) {
  EXPECT_EQ(QApplication::focusWidget(), find("FileSize"));
}

TEST_F(MainWindowTest, TabVisitsTheElevenControlsInOrderEachWithHelpContext4000) {
  const QStringList order = {"FileSize",
                             "UnitOption(1)",
                             "UnitOption(0)",
                             "JikokuOption(0)",
                             "JikokuOption(1)",
                             "DefTimeJi",
                             "DefTimeFun",
                             "TeisokuTelOption(0)",
                             "TeisokuTelOption(1)",
                             "KousokuTelOption(0)",
                             "KousokuTelOption(1)",
                             "FileSize"};
  focus("FileSize");
  QStringList visited = {QApplication::focusWidget()->objectName()};
  for (int i = 1; i < order.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
    EXPECT_EQ(QApplication::focusWidget()->property("helpContext").toInt(), 4000);
  }
  EXPECT_EQ(visited, order);
  EXPECT_EQ(calculations(), 0);
}

TEST_F(MainWindowTest, OnlyTheElevenFocusableControlsCarryAHelpContext) {
  QStringList carriers;
  for (auto* widget : window_.findChildren<QWidget*>()) {
    if (widget->property("helpContext").isValid()) carriers << widget->objectName();
  }
  EXPECT_EQ(carriers.size(), 11);
  EXPECT_FALSE(window_.property("helpContext").isValid());
}

// ---- every control as laid out: one row per control ----

enum class Face { PGothic12, System, SystemBold };
enum class Look {
  Plain,
  AutoSized,  // takes the size of its caption
  Value,      // bordered, right-aligned
  Field,      // takes typing, right-aligned
};

const QColor kCyan(0, 255, 255);
const QColor kGreen(0, 255, 0);
const QColor kLightGrey(192, 192, 192);
const QColor kLightYellow(255, 255, 128);
const QColor kWhite(255, 255, 255);
const QColor kAnyText;  // the toolkit's own text colour

struct ControlLayout {
  const char* name;
  const char* parent;            // "client" is the window's client area
  int left, top, width, height;  // twips
  const char* caption;
  Face face;
  QColor background;
  QColor text;
  Look look;
};

using zopteran::testing::PrintTo;

QString CaptionOf(QWidget* widget) {
  if (auto* frame = qobject_cast<QGroupBox*>(widget)) return frame->title();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* field = qobject_cast<QLineEdit*>(widget)) return field->text();
  return QStringLiteral("<no caption: %1>").arg(widget->metaObject()->className());
}

class ControlLayoutTest : public MainWindowTest,
                          public ::testing::WithParamInterface<ControlLayout> {};

TEST_P(ControlLayoutTest, StandsWhereItsRowSaysWithItsCaptionFaceAndColours) {
  const ControlLayout& row = GetParam();
  QWidget* widget = find(row.name);
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(widget->parentWidget(), nullptr);
  EXPECT_EQ(widget->parentWidget()->objectName(), row.parent);
  EXPECT_EQ(CaptionOf(widget), QString::fromUtf8(row.caption));

  const QRect designed(row.left / 15, row.top / 15, row.width / 15, row.height / 15);
  if (row.look == Look::AutoSized) {
    EXPECT_EQ(widget->pos(), designed.topLeft());
    EXPECT_EQ(widget->size(), widget->sizeHint());
  } else {
    EXPECT_EQ(widget->geometry(), designed);
  }

  const QFont font = widget->font();
  EXPECT_DOUBLE_EQ(font.pointSizeF(), row.face == Face::PGothic12 ? 12.0 : 13.5);
  EXPECT_EQ(font.bold(), row.face == Face::SystemBold);

  EXPECT_TRUE(widget->autoFillBackground());
  EXPECT_EQ(widget->palette().color(widget->backgroundRole()), row.background);
  if (row.text.isValid()) {
    EXPECT_EQ(widget->palette().color(widget->foregroundRole()), row.text);
  }

  // Only a field takes typing; a value is a label with a border.
  auto* field = qobject_cast<QLineEdit*>(widget);
  auto* label = qobject_cast<QLabel*>(widget);
  EXPECT_EQ(field && !field->isReadOnly(), row.look == Look::Field);
  if (row.look == Look::Value) {
    EXPECT_NE(label, nullptr);
  }
  if (label) {
    EXPECT_EQ(label->frameWidth() > 0, row.look == Look::Value);
  }
  if (label || field) {
    const Qt::Alignment alignment = label ? label->alignment() : field->alignment();
    EXPECT_EQ(alignment.testFlag(Qt::AlignRight),
              row.look == Look::Value || row.look == Look::Field);
  }

  if (!HaveIpaFonts()) GTEST_SKIP() << kNoIpaFonts;
  EXPECT_EQ(font.family(), row.face == Face::PGothic12 ? kPGothicFamily : kSystemFamily);
}

// clang-format off
const ControlLayout kControlLayouts[] = {
    {"Frame6", "client", 30, 45, 2265, 1815, "低速回線", Face::PGothic12, kCyan, kAnyText, Look::Plain},
    {"Frame1", "client", 2340, 45, 2265, 1815, "高速回線", Face::PGothic12, kCyan, kAnyText, Look::Plain},
    {"Frame5", "client", 30, 1890, 2265, 1065, "転送ﾌｧｲﾙ容量", Face::System, kGreen, kAnyText, Look::Plain},
    {"Frame2", "client", 2340, 1890, 2265, 1065, "ｱｸｾｽ予定時刻", Face::System, kLightGrey, kAnyText, Look::Plain},
    // The low-speed line.
    {"Label10", "Frame6", 90, 270, 1710, 240, "アクセス時間(分)", Face::PGothic12, kCyan, kAnyText, Look::AutoSized},
    {"JikanTei", "Frame6", 900, 540, 1275, 330, "0", Face::System, kLightYellow, kAnyText, Look::Value},
    {"Label11", "Frame6", 90, 900, 1665, 240, "トータル料金(円)", Face::PGothic12, kCyan, kAnyText, Look::AutoSized},
    {"MoneyTei", "Frame6", 900, 1170, 1275, 330, "0", Face::System, kLightYellow, kAnyText, Look::Value},
    {"Label4", "Frame6", 45, 1530, 510, 240, "電話", Face::PGothic12, kCyan, kAnyText, Look::Plain},
    {"TeisokuTelOption(0)", "Frame6", 540, 1530, 825, 240, "第一", Face::PGothic12, kCyan, kAnyText, Look::Plain},
    {"TeisokuTelOption(1)", "Frame6", 1350, 1530, 825, 240, "第二", Face::PGothic12, kCyan, kAnyText, Look::Plain},
    // The high-speed line.
    {"Label15", "Frame1", 90, 270, 1710, 240, "アクセス時間(分)", Face::PGothic12, kCyan, kAnyText, Look::AutoSized},
    {"JikanKou", "Frame1", 900, 540, 1275, 330, "0", Face::System, kLightYellow, kAnyText, Look::Value},
    {"Label14", "Frame1", 90, 900, 1665, 240, "トータル料金(円)", Face::PGothic12, kCyan, kAnyText, Look::AutoSized},
    {"MoneyKou", "Frame1", 900, 1170, 1275, 330, "0", Face::System, kLightYellow, kAnyText, Look::Value},
    {"Label5", "Frame1", 45, 1530, 510, 240, "電話", Face::PGothic12, kCyan, kAnyText, Look::Plain},
    {"KousokuTelOption(0)", "Frame1", 540, 1530, 825, 240, "第一", Face::PGothic12, kCyan, kAnyText, Look::Plain},
    {"KousokuTelOption(1)", "Frame1", 1350, 1530, 825, 240, "第二", Face::PGothic12, kCyan, kAnyText, Look::Plain},
    // The file size; the unit buttons are the window's own.
    {"FileSize", "Frame5", 900, 270, 1230, 420, "0", Face::SystemBold, kWhite, kAnyText, Look::Field},
    {"UnitOption(1)", "client", 585, 2610, 870, 285, "Byte", Face::System, kGreen, QColor(0, 0, 255), Look::Plain},
    {"UnitOption(0)", "client", 1530, 2610, 690, 285, "KB", Face::System, kGreen, QColor(0, 0, 255), Look::Plain},
    // The time of the access.
    {"JikokuOption(0)", "Frame2", 45, 315, 1050, 285, "現  在", Face::System, kLightGrey, kAnyText, Look::Plain},
    {"JikokuOption(1)", "Frame2", 45, 675, 1050, 285, "別時刻", Face::System, kLightGrey, kAnyText, Look::Plain},
    {"TimeH", "Frame2", 1305, 225, 375, 375, "00", Face::System, kLightYellow, kAnyText, Look::Value},
    {"Label3", "Frame2", 1710, 270, 105, 285, ":", Face::System, kLightGrey, QColor(0, 0, 0), Look::AutoSized},
    {"TimeM", "Frame2", 1800, 225, 375, 375, "00", Face::System, kLightYellow, kAnyText, Look::Value},
    {"DefTimeJi", "Frame2", 1305, 600, 375, 405, "03", Face::SystemBold, kWhite, kAnyText, Look::Field},
    {"Label2", "Frame2", 1710, 675, 105, 285, ":", Face::System, kLightGrey, kAnyText, Look::AutoSized},
    {"DefTimeFun", "Frame2", 1800, 600, 375, 405, "00", Face::SystemBold, kWhite, kAnyText, Look::Field},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Controls, ControlLayoutTest, ::testing::ValuesIn(kControlLayouts),
                         [](const ::testing::TestParamInfo<ControlLayout>& row) {
                           std::string name =
                               row.param.name;  // "UnitOption(1)" becomes "UnitOption1"
                           std::erase_if(name, [](char c) { return c == '(' || c == ')'; });
                           return name;
                         });

// Whatever faces the system has, the captions in ＭＳ Ｐゴシック and the
// values in System never ask for one and the same.
TEST_F(MainWindowTest, PGothicAndSystemControlsAskForDifferentFaces) {
  const QString pGothic = find("Label10")->font().family();
  const QString system = find("JikanTei")->font().family();
  EXPECT_FALSE(pGothic.isEmpty());
  EXPECT_FALSE(system.isEmpty());
  EXPECT_NE(pGothic, system);
}

// The table leaves out no control of the client area.
TEST_F(MainWindowTest, TheControlTableNamesEveryWidgetOfTheClientArea) {
  QStringList tabled;
  for (const ControlLayout& row : kControlLayouts) tabled << row.name;
  QStringList present;
  for (auto* widget : window_.clientArea()->findChildren<QWidget*>()) {
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_")) {
      present << widget->objectName();
    }
  }
  tabled.sort();
  present.sort();
  EXPECT_EQ(present, tabled);
}

struct FieldRule {
  const char* name;
  int maxLength;
  const char* designText;
};

class FieldTest : public MainWindowTest, public ::testing::WithParamInterface<FieldRule> {};

TEST_P(FieldTest, KeepsTheInputMethodOffLimitsTypingAndSelectsOnFocus) {
  auto* field = find<QLineEdit>(GetParam().name);
  EXPECT_EQ(field->text(), GetParam().designText);
  EXPECT_FALSE(field->inputMethodQuery(Qt::ImEnabled).toBool());
  EXPECT_TRUE(field->alignment().testFlag(Qt::AlignRight));
  focus(GetParam().name);
  EXPECT_EQ(field->selectedText(), GetParam().designText);
  QTest::keyClicks(field, "123456789012");
  EXPECT_EQ(field->text().size(), GetParam().maxLength);
  // Leaving and coming back selects the whole value again.
  focus("KousokuTelOption(1)");
  focus(GetParam().name);
  EXPECT_EQ(field->selectedText(), field->text());
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldTest,
                         ::testing::Values(FieldRule{"FileSize", 8, "0"},
                                           FieldRule{"DefTimeJi", 2, "03"},
                                           FieldRule{"DefTimeFun", 2, "00"}),
                         zopteran::testing::RowName());

TEST_F(MainWindowTest, FieldsTakeLettersAndSignsUnfiltered) {
  focus("FileSize");
  QTest::keyClicks(QApplication::focusWidget(), "-1.5e+x");
  EXPECT_EQ(find<QLineEdit>("FileSize")->text(), "-1.5e+x");
}

TEST_F(MainWindowTest, NoDropPointerOverTheSixValueLabelsOnly) {
  QSet<QString> forbidden;
  for (auto* widget : window_.findChildren<QWidget*>()) {
    if (widget->testAttribute(Qt::WA_SetCursor) &&
        widget->cursor().shape() == Qt::ForbiddenCursor) {
      forbidden << widget->objectName();
    }
  }
  EXPECT_EQ(forbidden,
            (QSet<QString>{"TimeH", "TimeM", "JikanTei", "MoneyTei", "JikanKou", "MoneyKou"}));
}

TEST_F(MainWindowTest, OptionGroupsStartWithTheirDesignChoice) {
  for (const char* name :
       {"UnitOption(1)", "JikokuOption(0)", "TeisokuTelOption(0)", "KousokuTelOption(0)"}) {
    EXPECT_TRUE(find<QRadioButton>(name)->isChecked()) << name;
  }
  for (const char* name :
       {"UnitOption(0)", "JikokuOption(1)", "TeisokuTelOption(1)", "KousokuTelOption(1)"}) {
    EXPECT_FALSE(find<QRadioButton>(name)->isChecked()) << name;
  }
}

TEST_F(MainWindowTest, ChoosingAButtonClearsOnlyItsOwnPartner) {
  QTest::mouseClick(find<QRadioButton>("KousokuTelOption(1)"), Qt::LeftButton);
  EXPECT_FALSE(find<QRadioButton>("KousokuTelOption(0)")->isChecked());
  EXPECT_TRUE(find<QRadioButton>("TeisokuTelOption(0)")->isChecked());
  EXPECT_TRUE(find<QRadioButton>("JikokuOption(0)")->isChecked());
}

// Every caption must be readable in full with the fonts that stand in for
// the window fonts on this system.
TEST_F(MainWindowTest, EveryCaptionFitsItsControl) {
  if (!HaveIpaFonts()) GTEST_SKIP() << kNoIpaFonts;
  for (auto* label : window_.findChildren<QLabel*>()) {
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) +
                       2 * label->frameWidth() + qMax(label->indent(), 0);
    EXPECT_LE(needed, label->width()) << label->objectName().toStdString();
    EXPECT_LE(label->fontMetrics().height(), label->height() + 2)
        << label->objectName().toStdString();
  }
  for (auto* button : window_.findChildren<QRadioButton*>()) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    const int needed = contents.x() + button->fontMetrics().horizontalAdvance(button->text());
    EXPECT_LE(needed, button->width()) << button->objectName().toStdString();
  }
  for (auto* field : window_.findChildren<FieldEdit*>()) {
    // The widest value the field takes: as many digits as it holds.
    const QString widest(field->maxTypedLength(), QLatin1Char('8'));
    EXPECT_LE(field->fontMetrics().horizontalAdvance(widest) + 6, field->width())
        << field->objectName().toStdString();
  }
  for (auto* frame : window_.findChildren<QGroupBox*>()) {
    EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()) + 8, frame->width())
        << frame->objectName().toStdString();
  }
  // The line frames' labels stay inside their frame.
  for (const char* name : {"Label10", "Label11", "Label14", "Label15"}) {
    QWidget* label = find(name);
    EXPECT_LE(label->geometry().right(), label->parentWidget()->width()) << name;
  }
}

TEST_F(MainWindowTest, MenuBarItemsWithAccessKeysAndShortcuts) {
  struct Item {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool inBar;
  };
  const Item items[] = {
      {"Jikko_Menu", "実行(&J)", {}, true},
      {"Settei_Menu", "設定(&C)", {}, true},
      {"Help_Menu", "ヘルプ(&H)", {}, true},
      {"Help2_Menu", "ヘルプ(&H)", QKeySequence(Qt::CTRL | Qt::Key_H), false},
      {"About_Menu", "このソフトについて(&A)", QKeySequence(Qt::CTRL | Qt::Key_A), false},
      {"Quit_Menu", "終了(&Q)", {}, true},
  };
  QStringList barOrder;
  for (QAction* action : window_.menuBar()->actions()) barOrder << action->objectName();
  EXPECT_EQ(barOrder, (QStringList{"Jikko_Menu", "Settei_Menu", "Help_Menu", "Quit_Menu"}));
  for (const Item& item : items) {
    auto* action = window_.findChild<QAction*>(QString::fromUtf8(item.name));
    ASSERT_NE(action, nullptr) << item.name;
    EXPECT_EQ(action->text(), QString::fromUtf8(item.caption)) << item.name;
    EXPECT_EQ(action->shortcut(), item.shortcut) << item.name;
    EXPECT_EQ(action->menu() != nullptr, std::string(item.name) == "Help_Menu") << item.name;
  }
  QStringList helpItems;
  for (QAction* action : window_.findChild<QMenu*>("Help_Menu")->actions()) {
    helpItems << action->objectName();
  }
  EXPECT_EQ(helpItems, (QStringList{"Help2_Menu", "About_Menu"}));
}

struct ClockCase {
  const char* name;
  QTime time;
  const char* hour;
  const char* minute;
};

class ClockTest : public MainWindowTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTest, ShowsTwoDigitsWhilePresentTimeIsChosen) {
  window_.setClock([] { return GetParam().time; });
  window_.updateClock();
  EXPECT_EQ(text("TimeH"), GetParam().hour);
  EXPECT_EQ(text("TimeM"), GetParam().minute);
}

INSTANTIATE_TEST_SUITE_P(Times, ClockTest,
                         ::testing::Values(ClockCase{"SevenOFive", QTime(7, 5), "07", "05"},
                                           ClockCase{"Midnight", QTime(0, 0), "00", "00"},
                                           ClockCase{"LastMinute", QTime(23, 59), "23", "59"},
                                           ClockCase{"Noon", QTime(12, 30), "12", "30"}),
                         zopteran::testing::RowName());

// 1000 KB with the design tariffs costs 1100 and 655 at 14:30 (daytime host
// and phone bands) but 1030 and 635 at the labels' initial 00:00.
TEST_F(MainWindowTest, ClockStandsStillWhileOtherTimeIsChosenAndPresentTimeCalculatesForTheClock) {
  find<QLineEdit>("FileSize")->setText(QStringLiteral("1000"));
  QTest::mouseClick(find<QRadioButton>("UnitOption(0)"), Qt::LeftButton);
  window_.setClock([] { return QTime(14, 30); });
  QTest::mouseClick(find<QRadioButton>("JikokuOption(1)"), Qt::LeftButton);
  window_.updateClock();
  EXPECT_EQ(text("TimeH"), "00");
  EXPECT_EQ(text("TimeM"), "00");
  ASSERT_EQ(calculations(), 2);
  // Back to the present time: the labels are brought to 14:30 first, and the
  // one calculation of the click is that of 14:30.
  QTest::mouseClick(find<QRadioButton>("JikokuOption(0)"), Qt::LeftButton);
  EXPECT_EQ(calculations(), 3);
  EXPECT_EQ(text("TimeH"), "14");
  EXPECT_EQ(text("TimeM"), "30");
  EXPECT_EQ(text("MoneyTei"), "1100");
  EXPECT_EQ(text("MoneyKou"), "655");
  // The next tick finds nothing to catch up and calculates nothing.
  window_.updateClock();
  EXPECT_EQ(calculations(), 3);
}

// Chosen with the keyboard, 現  在 sets the clock before it calculates too.
TEST_F(MainWindowTest, PresentTimeChosenWithTheKeyboardCalculatesForTheClock) {
  QTest::mouseClick(find<QRadioButton>("JikokuOption(1)"), Qt::LeftButton);
  window_.setClock([] { return QTime(7, 5); });
  QTest::keyClick(find<QRadioButton>("JikokuOption(1)"), Qt::Key_Up);
  ASSERT_TRUE(find<QRadioButton>("JikokuOption(0)")->isChecked());
  EXPECT_EQ(calculations(), 2);
  EXPECT_EQ(text("TimeH"), "07");
  EXPECT_EQ(text("TimeM"), "05");
  // The inputs the last calculation read.
  ASSERT_TRUE(window_.shownCalculation().has_value());
  EXPECT_EQ(window_.shownCalculation()->inputs.TimeH, "07");
  EXPECT_EQ(window_.shownCalculation()->inputs.TimeM, "05");
}

TEST_F(MainWindowTest, Timer1DrivesTheClock) {
  window_.setClock([] { return QTime(7, 5); });
  for (int waited = 0; text("TimeM") != "05" && waited < 5000; waited += 50) QTest::qWait(50);
  EXPECT_EQ(text("TimeH"), "07");
  EXPECT_EQ(text("TimeM"), "05");
  EXPECT_EQ(calculations(), 0);
}

// The clock reads the minute within a second of its change, and a slower
// timer would also pass the test above: the timer's own settings hold it.
TEST_F(MainWindowTest, Timer1TicksEverySecondFromTheStart) {
  const auto* timer = window_.findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 1000);
  EXPECT_TRUE(timer->isActive());
  EXPECT_FALSE(timer->isSingleShot());
}

TEST_F(MainWindowTest, DesignValuesAtMidnightGiveTheStartUpResults) {
  calculate();
  EXPECT_EQ(text("JikanTei"), "0.9");
  EXPECT_EQ(text("JikanKou"), "0.5");
  EXPECT_EQ(text("MoneyTei"), "20");
  EXPECT_EQ(text("MoneyKou"), "35");
}

}  // namespace
}  // namespace zopteran::ui::testing
