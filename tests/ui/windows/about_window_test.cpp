#include "ui/windows/about_window.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "ipa_fonts.h"
#include "row_name.h"
#include "ui/look/twips.h"
#include "ui_fixture.h"

namespace zopteran::ui {
namespace {

using testing::AnswerNextModal;
using testing::UiTest;

struct LabelCase {
  const char* name;
  QRect twips;       // left, top, width, height
  const char* text;  // nullptr: our own wording, only required to be there
};

using zopteran::testing::PrintTo;

class AboutWindowTest : public UiTest {};

class AboutLabelTest : public UiTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(AboutLabelTest, StandsWithItsTextAndFont) {
  AboutWindow about;
  const LabelCase& row = GetParam();
  auto* label = about.findChild<QLabel*>(QString::fromLatin1(row.name));
  ASSERT_NE(label, nullptr);
  if (row.text) {
    EXPECT_EQ(label->text(), QString::fromUtf8(row.text));
  } else {
    EXPECT_FALSE(label->text().trimmed().isEmpty());
  }
  EXPECT_EQ(label->geometry(),
            TwipsRect({row.twips.x(), row.twips.y(), row.twips.width(), row.twips.height()}));
  EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12.0);
  EXPECT_FALSE(label->font().bold());
  EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
  if (!testing::HaveIpaFonts()) GTEST_SKIP() << testing::kNoIpaFonts;
  EXPECT_EQ(label->font().family(), testing::kPGothicFamily);
}

const LabelCase kLabelCases[] = {
    {"Label1", {765, 30, 3915, 315}, "ゾプテラン"},
    {"Label2", {765, 390, 3915, 315}, "Version " ZOPTERAN_VERSION},
    {"Label3", {780, 750, 3915, 315}, nullptr},
    {"Label4", {780, 1110, 3915, 315}, nullptr},
    {"Label5", {30, 1680, 5415, 315}, nullptr},  // its form is the next test's
    {"Label6", {30, 2160, 5415, 945}, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Layout, AboutLabelTest, ::testing::ValuesIn(kLabelCases),
                         zopteran::testing::RowName());

TEST_F(AboutWindowTest, AboutLabel5OpensWithAFullWidthSpaceAndSpacesTheTitleFromHa) {
  AboutWindow about;
  const QString text = about.findChild<QLabel*>(QStringLiteral("Label5"))->text();
  ASSERT_FALSE(text.isEmpty());
  EXPECT_EQ(text.at(0), QChar(0x3000));
  EXPECT_TRUE(text.startsWith(QStringLiteral("\u3000ゾプテラン は")));
}

// The window holds no address of its own: the contact and support lines
// send the user to the help, whose about topic has 不具合の報告.
TEST_F(AboutWindowTest, AboutContactAndSupportLinesPointToTheHelp) {
  AboutWindow about;
  const QString contact = about.findChild<QLabel*>(QStringLiteral("Label4"))->text();
  const QString support = about.findChild<QLabel*>(QStringLiteral("Label6"))->text();
  EXPECT_TRUE(contact.contains(QStringLiteral("ヘルプ"))) << contact.toStdString();
  EXPECT_TRUE(support.contains(QStringLiteral("ヘルプの「不具合の報告」")))
      << support.toStdString();
}

// Every line is read whole: no text is cut by its label, and the support
// line's last line ends before the 戻る button that lies over its corner.
TEST_F(AboutWindowTest, AboutEveryTextFitsItsLabel) {
  AboutWindow about;
  const QRect back = about.findChild<QPushButton*>(QStringLiteral("Command1"))->geometry();
  for (auto* label : about.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;  // the icon
    const int flags = Qt::TextWordWrap | static_cast<int>(label->alignment().toInt());
    const QRect needed =
        QFontMetrics(label->font()).boundingRect(label->contentsRect(), flags, label->text());
    EXPECT_LE(needed.width(), label->contentsRect().width()) << label->text().toStdString();
    EXPECT_LE(needed.height(), label->contentsRect().height()) << label->text().toStdString();
    EXPECT_FALSE(needed.translated(label->pos()).intersects(back)) << label->text().toStdString();
  }
}

// The package, --version, the help and the AppStream release take the
// project's version; the window's fixed text must name the same release.
TEST_F(AboutWindowTest, AboutNamesTheProjectsVersion) {
  AboutWindow about;
  EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
            QStringLiteral("Version " ZOPTERAN_VERSION));
}

TEST_F(AboutWindowTest, AboutIsAFixedGreyToolWindowWithoutControlBox) {
  AboutWindow about;
  EXPECT_EQ(about.objectName(), QStringLiteral("About"));
  EXPECT_EQ(about.windowTitle(), QStringLiteral("このソフトについて"));
  EXPECT_EQ(about.windowType(), Qt::Tool);
  const Qt::WindowFlags flags = about.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_EQ(about.minimumSize(), TwipsSize(5460, 3165));
  EXPECT_EQ(about.maximumSize(), TwipsSize(5460, 3165));
  EXPECT_EQ(about.palette().color(QPalette::Window), QColor(192, 192, 192));
}

TEST_F(AboutWindowTest, AboutShowsTheIconTheRuleAndTheBackButton) {
  AboutWindow about;
  auto* image = about.findChild<QLabel*>(QStringLiteral("Image1"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->geometry(), TwipsRect({120, 120, 600, 600}));
  EXPECT_FALSE(image->pixmap().isNull());
  EXPECT_TRUE(image->hasScaledContents());

  auto* line = about.findChild<QWidget*>(QStringLiteral("Line1"));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->height(), 3);
  EXPECT_EQ(line->x(), TwipsToPixels(90));
  EXPECT_EQ(line->x() + line->width(), TwipsToPixels(5380));
  EXPECT_EQ(line->y() + 1, TwipsToPixels(1470));
  EXPECT_EQ(line->palette().color(QPalette::Window), QColor(Qt::black));

  auto* back = about.findChild<QPushButton*>(QStringLiteral("Command1"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->text(), QStringLiteral("戻る"));
  EXPECT_EQ(back->geometry(), TwipsRect({4680, 2730, 735, 345}));
  EXPECT_FALSE(back->isDefault());
}

class AboutShowTest : public AboutWindowTest {
 protected:
  QPushButton* back(QWidget* window) {
    return window->findChild<QPushButton*>(QStringLiteral("Command1"));
  }
  QWidget owner_;
};

TEST_F(AboutShowTest, FirstShowingAtTheDesignPlaceWithFocusOnBack) {
  AboutWindow about(&owner_);
  QPoint place;
  QWidget* focus = nullptr;
  AnswerNextModal([&](QWidget* window) {
    place = window->pos();
    focus = QApplication::focusWidget();
    QTest::mouseClick(back(window), Qt::LeftButton);
  });
  EXPECT_EQ(about.exec(), QDialog::Accepted);
  EXPECT_EQ(place, QPoint(TwipsToPixels(60), TwipsToPixels(300)));
  EXPECT_EQ(focus, back(&about));
  EXPECT_FALSE(about.isVisible());
}

TEST_F(AboutShowTest, SecondShowingWhereTheUserLeftIt) {
  AboutWindow about(&owner_);
  AnswerNextModal([&](QWidget* window) {
    window->move(150, 170);
    QTest::mouseClick(back(window), Qt::LeftButton);
  });
  about.exec();
  QPoint place;
  AnswerNextModal([&](QWidget* window) {
    place = window->pos();
    QTest::mouseClick(back(window), Qt::LeftButton);
  });
  EXPECT_EQ(about.exec(), QDialog::Accepted);
  EXPECT_EQ(place, QPoint(150, 170));
}

TEST_F(AboutShowTest, EscAndCloseRequestsLeaveItUp) {
  AboutWindow about(&owner_);
  bool upAfterEsc = false;
  bool closed = true;
  bool upAfterClose = false;
  AnswerNextModal([&](QWidget* window) {
    QTest::keyClick(window, Qt::Key_Escape);
    upAfterEsc = window->isVisible();
    closed = window->close();
    upAfterClose = window->isVisible();
    QTest::mouseClick(back(window), Qt::LeftButton);
  });
  EXPECT_EQ(about.exec(), QDialog::Accepted);
  EXPECT_TRUE(upAfterEsc);
  EXPECT_FALSE(closed);
  EXPECT_TRUE(upAfterClose);
}

TEST_F(AboutShowTest, EnterOnTheFocusedBackButtonPutsItAway) {
  AboutWindow about(&owner_);
  AnswerNextModal([&](QWidget* window) { QTest::keyClick(window, Qt::Key_Return); });
  EXPECT_EQ(about.exec(), QDialog::Accepted);
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace zopteran::ui
