#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSet>
#include <QStyleOptionButton>
#include <QTest>

#include "main_window_test_support.h"

namespace zopteran::ui::testing {
namespace {

TEST_F(MainWindowTest, WindowHasItsCaptionAFixedClientAreaAndNoMaximiseBox) {
  EXPECT_EQ(window_.objectName(), "ryoukin");
  EXPECT_EQ(window_.windowTitle(), "ゾプテラン");
  EXPECT_EQ(window_.centralWidget()->size(), QSize(308, 199));  // 4620 x 2985 twips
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
                         [](const auto& info) { return std::string(info.param.name); });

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
  for (auto* field : window_.findChildren<QLineEdit*>()) {
    // The widest value the field takes: as many digits as it holds.
    const QString widest(field->maxLength(), QLatin1Char('8'));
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

QColor PixelAt(QWidget& window, const char* name, QPoint offset) {
  QWidget* widget = window.findChild<QWidget*>(QString::fromUtf8(name));
  const QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  return QColor(image.pixel(widget->mapTo(&window, offset)));
}

TEST_F(MainWindowTest, BackgroundColoursOfTheWindowFramesAndValues) {
  EXPECT_EQ(PixelAt(window_, "client", {2, 2}), QColor(255, 255, 128));
  EXPECT_EQ(PixelAt(window_, "Frame6", {140, 60}), QColor(0, 255, 255));
  EXPECT_EQ(PixelAt(window_, "Frame1", {140, 60}), QColor(0, 255, 255));
  EXPECT_EQ(PixelAt(window_, "Frame5", {20, 40}), QColor(0, 255, 0));
  EXPECT_EQ(PixelAt(window_, "Frame2", {80, 64}), QColor(192, 192, 192));
  EXPECT_EQ(PixelAt(window_, "JikanTei", {10, 10}), QColor(255, 255, 128));
  EXPECT_EQ(PixelAt(window_, "FileSize", {10, 10}), QColor(255, 255, 255));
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
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ClockStandsStillWhileOtherTimeIsChosenAndCatchesUpWithoutCalculating) {
  window_.setClock([] { return QTime(7, 5); });
  QTest::mouseClick(find<QRadioButton>("JikokuOption(1)"), Qt::LeftButton);
  window_.updateClock();
  EXPECT_EQ(text("TimeH"), "00");
  EXPECT_EQ(text("TimeM"), "00");
  // Back to the present time: the calculation runs at once on the stale labels.
  QTest::mouseClick(find<QRadioButton>("JikokuOption(0)"), Qt::LeftButton);
  EXPECT_EQ(calculations(), 2);
  EXPECT_EQ(text("JikanTei"), "0.9");  // 00:00 with the initial tariffs
  EXPECT_EQ(text("MoneyTei"), "20");
  window_.updateClock();
  EXPECT_EQ(text("TimeH"), "07");
  EXPECT_EQ(calculations(), 2);
  EXPECT_EQ(text("MoneyTei"), "20");
}

TEST_F(MainWindowTest, Timer1DrivesTheClock) {
  window_.setClock([] { return QTime(7, 5); });
  for (int waited = 0; text("TimeM") != "05" && waited < 5000; waited += 50) QTest::qWait(50);
  EXPECT_EQ(text("TimeH"), "07");
  EXPECT_EQ(text("TimeM"), "05");
  EXPECT_EQ(calculations(), 0);
}

TEST_F(MainWindowTest, DesignValuesAtMidnightGiveTheStartUpResults) {
  window_.calculateCharges();
  EXPECT_EQ(text("JikanTei"), "0.9");
  EXPECT_EQ(text("JikanKou"), "0.5");
  EXPECT_EQ(text("MoneyTei"), "20");
  EXPECT_EQ(text("MoneyKou"), "35");
}

}  // namespace
}  // namespace zopteran::ui::testing
