#include "ui/windows/err_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <limits>

#include "main_window_test_support.h"
#include "row_name.h"
#include "ui/windows/beep.h"

namespace zopteran::ui::testing {
namespace {

const char* const kTypeMismatch = "未入力の項目があるなど、設定に誤りがあります。";
const char* const kOverflow =
    "オプション設定が誤っています。「基準時間」「転送速度」「昼間時間」などの設定を調べてください"
    "。";
const char* const kOther = "作者の予測しないエラーが発生しました。";

// What the message window looked like when it came up, and how it was put away.
struct Seen {
  QString message;
  QPoint position;
  QString focus;
  int beeps = 0;
};

class ErrFormTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    previousBeep_ = SetBeepHook([this] { ++beeps_; });
    for (const char* label : {"JikanTei", "JikanKou", "MoneyTei", "MoneyKou"}) {
      find<QLabel>(label)->setText("old");
    }
  }
  void TearDown() override {
    SetBeepHook(previousBeep_);
    MainWindowTest::TearDown();
  }

  // Runs a calculation that is to fail, answers the message window with 了解
  // after `whileUp`, and tells what was seen.
  Seen failingCalculation(std::function<void(QWidget*)> whileUp = {}) {
    Seen seen;
    AnswerNextModal([&](QWidget* modal) {
      seen.message = modal->findChild<QLabel*>("ErrorMessage")->text();
      seen.position = modal->pos();
      seen.focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
      seen.beeps = beeps_;
      if (whileUp) whileUp(modal);
      QTest::mouseClick(modal->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    calculate();
    return seen;
  }

  int beeps_ = 0;
  std::function<void()> previousBeep_;
};

struct Failure {
  const char* name;
  std::function<void(MainWindowTest&, calc::TariffSettings&)> arrange;
  const char* message;
  std::array<bool, 4> written;  // JikanTei, JikanKou, MoneyTei, MoneyKou
};

class FailureTest : public ErrFormTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailureTest, ShowsItsMessageWithOneBeepAndLeavesTheUnwrittenLabels) {
  find<QRadioButton>("JikokuOption(1)")->setChecked(true);
  find<QLineEdit>("DefTimeJi")->setText("14");
  find<QLineEdit>("DefTimeFun")->setText("30");
  GetParam().arrange(*this, tariffs_);
  const Seen seen = failingCalculation();
  EXPECT_EQ(seen.message, QString::fromUtf8(GetParam().message));
  EXPECT_EQ(seen.beeps, 1);
  EXPECT_EQ(seen.focus, "Command1");
  const char* labels[] = {"JikanTei", "JikanKou", "MoneyTei", "MoneyKou"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(text(labels[i]) != "old", GetParam().written[i]) << labels[i];
  }
  EXPECT_EQ(beeps_, 1);
  EXPECT_FALSE(window_.errForm()->isVisible());
}

const Failure kFailures[] = {
    {"FileSizeNotANumber",
     [](MainWindowTest& t, calc::TariffSettings&) {
       t.find<QLineEdit>("FileSize")->setText("abc");
     },
     kTypeMismatch,
     {false, false, false, false}},
    {"ZeroSpeedZeroSize",
     [](MainWindowTest&, calc::TariffSettings& s) { s.TeisokuTensouSokudo = "0"; },
     kOverflow,
     {false, false, false, false}},
    {"ZeroSpeedWithASize",
     [](MainWindowTest& t, calc::TariffSettings& s) {
       s.TeisokuTensouSokudo = "0";
       t.find<QLineEdit>("FileSize")->setText("10");
     },
     kOther,
     {false, false, false, false}},
    {"EmptyBillingUnit",
     [](MainWindowTest&, calc::TariffSettings& s) { s.HostKijyunByou_Tei = ""; },
     kTypeMismatch,
     {true, true, false, false}},
    {"HighSpeedCallUnitZero",
     [](MainWindowTest& t, calc::TariffSettings& s) {
       s.DenwaHirumaDai2 = "0";
       t.find<QRadioButton>("KousokuTelOption(1)")->setChecked(true);
     },
     kOther,
     {true, true, true, false}},
};

INSTANTIATE_TEST_SUITE_P(Failures, FailureTest, ::testing::ValuesIn(kFailures),
                         zopteran::testing::RowName());

TEST_F(ErrFormTest, FirstMessageAtTheScreenCornerLaterOnesWhereTheUserLeftIt) {
  find<QLineEdit>("FileSize")->setText("abc");
  const Seen first = failingCalculation([](QWidget* modal) { modal->move(200, 150); });
  EXPECT_EQ(first.position, QPoint(0, 0));
  EXPECT_EQ(window_.errForm()->rememberedLeft(), 3000);
  EXPECT_EQ(window_.errForm()->rememberedTop(), 2250);
  const Seen second = failingCalculation();
  EXPECT_EQ(second.position, QPoint(200, 150));
  const Seen third = failingCalculation();
  EXPECT_EQ(beeps_, 3);
  EXPECT_EQ(third.beeps, 3);
}

TEST_F(ErrFormTest, OnlyTheButtonPutsItAway) {
  find<QLineEdit>("FileSize")->setText("abc");
  bool stillUp = false;
  failingCalculation([&stillUp](QWidget* modal) {
    QTest::keyClick(modal, Qt::Key_Escape);
    EXPECT_FALSE(modal->close());
    stillUp = modal->isVisible();
  });
  EXPECT_TRUE(stillUp);
  const Qt::WindowFlags flags = window_.errForm()->windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(ErrFormTest, EnterPressesTheFocusedButton) {
  find<QLineEdit>("FileSize")->setText("abc");
  AnswerNextModal([](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
  calculate();
  EXPECT_FALSE(window_.errForm()->isVisible());
}

TEST_F(ErrFormTest, EnterInFileSizeSelectsOnlyAfterTheMessageIsAcknowledged) {
  focus("FileSize");
  auto* field = find<QLineEdit>("FileSize");
  field->setText("abc");
  field->deselect();
  bool selectedWhileUp = true;
  AnswerNextModal([&](QWidget* modal) {
    selectedWhileUp = field->hasSelectedText();
    QTest::mouseClick(modal->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  });
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_FALSE(selectedWhileUp);
  EXPECT_EQ(field->selectedText(), "abc");
  // Putting the message away runs nothing more.
  EXPECT_EQ(calculations(), 1);
}

TEST_F(ErrFormTest, LayoutInTwips) {
  find<QLineEdit>("FileSize")->setText("abc");
  failingCalculation();
  ErrForm* form = window_.errForm();
  EXPECT_EQ(form->windowTitle(), "ゾプテランのエラーメッセージ");
  EXPECT_EQ(form->size(), QSize(255, 110));
  EXPECT_EQ(form->findChild<QLabel*>("ErrorMessage")->geometry(), QRect(6, 6, 245, 99));
  auto* button = form->findChild<QPushButton*>("Command1");
  EXPECT_EQ(button->geometry(), QRect(201, 82, 49, 23));
  EXPECT_EQ(button->text(), "了解");
  // Its colours, under every desktop palette: window_look_test's design points.
}

struct EdgeCase {
  const char* name;
  double twips;
  int remembered;
};

class RememberedEdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(RememberedEdgeTest, RoundsHalvesToEvenAndStaysInSixteenBits) {
  EXPECT_EQ(RememberedEdge(GetParam().twips), GetParam().remembered);
}

INSTANTIATE_TEST_SUITE_P(Edges, RememberedEdgeTest,
                         ::testing::Values(EdgeCase{"Zero", 0.0, 0}, EdgeCase{"HalfDown", 2.5, 2},
                                           EdgeCase{"HalfUp", 3.5, 4},
                                           EdgeCase{"NegativeHalf", -2.5, -2},
                                           EdgeCase{"Largest", 32767.0, 32767},
                                           EdgeCase{"Smallest", -32768.0, -32768},
                                           EdgeCase{"HalfPastLargest", 32767.5, 32767},
                                           EdgeCase{"BeyondRight", 40000.0, 32767},
                                           EdgeCase{"BeyondLeft", -40000.0, -32768},
                                           EdgeCase{"HalfBelowSmallest", -32768.5, -32768}),
                         zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::ui::testing
