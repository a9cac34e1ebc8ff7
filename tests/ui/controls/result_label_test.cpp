#include "ui/controls/result_label.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetricsF>
#include <QTest>

#include "ipa_fonts.h"
#include "result_ink.h"
#include "ui/look/fonts.h"
#include "ui_fixture.h"

namespace zopteran::ui::testing {
namespace {

// A label dressed as the main window dresses its results: 1275 × 330 twips,
// sunken border, right-aligned, the "System" stand-in at 13.5 points.
void DressAsResult(QLabel& label) {
  label.setFont(SystemFont());
  label.setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label.setLineWidth(1);
  label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label.setIndent(2);
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, QColor(255, 255, 128));
  label.setPalette(palette);
  label.setAutoFillBackground(true);
  label.setGeometry(0, 0, 85, 22);
}

class ResultLabelTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    DressAsResult(label_);
  }
  double room() const { return label_.textRoom().width(); }

  ResultLabel label_{QStringLiteral("0")};
};

// A text that fits is drawn pixel for pixel as a plain label draws it, up to
// nine digits, which take the whole room.
TEST_F(ResultLabelTest, TextThatFitsIsDrawnAsAPlainLabelDrawsIt) {
  if (!HaveIpaFonts()) GTEST_SKIP() << kNoIpaFonts;
  for (const char* text : {"0", "82.1", "1100", "-20", "123456789"}) {
    QLabel plain;
    DressAsResult(plain);
    plain.setText(QString::fromUtf8(text));
    label_.setText(QString::fromUtf8(text));
    EXPECT_TRUE(label_.fit().fullSize) << text;
    EXPECT_EQ(label_.grab().toImage(), plain.grab().toImage()) << text;
    EXPECT_TRUE(label_.toolTip().isEmpty()) << text;
  }
}

struct FitCase {
  const char* text;
  double points;  // the size it is drawn at in the stand-in face
  bool whole;
};

void PrintTo(const FitCase& row, std::ostream* os) {
  *os << row.text;
}

class FitTest : public ResultLabelTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitTest, WiderTextIsDrawnSmallerThenElidedInItsMiddle) {
  if (!HaveIpaFonts()) GTEST_SKIP() << kNoIpaFonts;
  const FitCase& row = GetParam();
  const QString text = QString::fromUtf8(row.text);
  label_.setText(text);
  const ResultFit fit = label_.fit();
  EXPECT_EQ(fit.font.family(), label_.font().family());
  EXPECT_DOUBLE_EQ(fit.font.pointSizeF(), row.points);
  EXPECT_GE(fit.font.pointSizeF(), ResultLabel::kSmallestPoints);
  EXPECT_EQ(fit.whole, row.whole);
  // A smaller text keeps one pixel clear at the left, so it never looks cut.
  EXPECT_LE(QFontMetricsF(fit.font).horizontalAdvance(fit.text),
            fit.fullSize ? room() : room() - 1);
  EXPECT_EQ(label_.text(), text);  // the label keeps the whole result
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label_);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), text);
  if (row.whole) {
    EXPECT_EQ(fit.text, text);
    EXPECT_TRUE(label_.toolTip().isEmpty());
    EXPECT_EQ(WholeTextSize(label_, ResultLabel::kSmallestPoints), row.points);
  } else {
    // Sign, leading digits and exponent stay; the middle gives way to "…".
    const qsizetype mark = fit.text.indexOf(QChar(0x2026));
    ASSERT_GT(mark, 0) << fit.text.toStdString();
    EXPECT_TRUE(text.startsWith(fit.text.left(mark)));
    EXPECT_TRUE(text.endsWith(fit.text.mid(mark + 1)));
    EXPECT_TRUE(fit.text.endsWith(text.right(4))) << fit.text.toStdString();
    EXPECT_EQ(label_.toolTip(), text);
    EXPECT_EQ(accessible->text(QAccessible::Description), text);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FitTest,
    ::testing::Values(FitCase{"123456789", 13.5, true}, FitCase{"1.706667E+09", 10, true},
                      FitCase{"-1.234568E+38", 9, true}, FitCase{"-123456789012345", 7.5, true},
                      FitCase{"-0.0001234567", 9, true}, FitCase{"1.79769313486232E+308", 7, false},
                      FitCase{"-1.23456789012346E+308", 7, false},
                      FitCase{"-0.000123456789012346", 7, false}),
    [](const auto& row) {
      std::string name;
      for (const char* c = row.param.text; *c; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
      }
      return "Text" + name;
    });

TEST_F(ResultLabelTest, TooltipFollowsTheTextHoweverItIsWritten) {
  const QString wide = QStringLiteral("1.79769313486232E+308");
  label_.setText(wide);
  EXPECT_EQ(label_.toolTip(), wide);
  label_.setText(QStringLiteral("20"));
  EXPECT_TRUE(label_.toolTip().isEmpty());
  EXPECT_TRUE(label_.accessibleDescription().isEmpty());
  // Written past the label's own setText: drawn elided all the same, and the
  // tooltip follows at that paint.
  static_cast<QLabel&>(label_).setText(wide);
  EXPECT_EQ(WholeTextSize(label_, ResultLabel::kSmallestPoints), 0);
  EXPECT_EQ(label_.toolTip(), wide);
}

TEST_F(ResultLabelTest, RoomAndFaceDecideAgainWhenTheyChange) {
  const QString wide = QStringLiteral("-1.23456789012346E+308");
  label_.show();  // a hidden widget hears of its new size only when shown
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&label_));
  label_.setText(wide);
  EXPECT_FALSE(label_.fit().whole);
  label_.resize(400, 22);
  EXPECT_TRUE(label_.fit().fullSize);
  EXPECT_TRUE(label_.toolTip().isEmpty());
  EXPECT_EQ(WholeTextSize(label_, ResultLabel::kSmallestPoints), 13.5);
  QFont huge = label_.font();
  huge.setPointSizeF(40);
  label_.setFont(huge);
  EXPECT_FALSE(label_.fit().fullSize);
  EXPECT_LT(label_.fit().font.pointSizeF(), 40);
}

}  // namespace
}  // namespace zopteran::ui::testing
