#include "platform/help_viewer.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>

#include "ui_fixture.h"

namespace zopteran::platform {
namespace {

using ui::testing::AnswerNextModal;
using ui::testing::UiTest;

// The first anchor at or below the top edge of the view: the topic shown.
QString TopicAtTop(QTextBrowser* browser) {
  // Gives an empty string when no anchor is left at or below the top edge. The result rests on the
  // scroll position alone: once a topic's heading has scrolled out of view, the next anchor down
  // is reported, even if text of the earlier topic still fills the view.
  QTextDocument* document = browser->document();
  const int top = browser->verticalScrollBar()->value();
  QTextBlock block = document->begin();
  // Only blocks lying wholly above the view are skipped. With the bar at 120, a block ending at
  // 120 is passed over, while one ending at 121 still shows a strip and counts as the top.
  while (block.isValid() && document->documentLayout()->blockBoundingRect(block).bottom() <= top) {
    block = block.next();
  }
  for (; block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QStringList names = it.fragment().charFormat().anchorNames();
      if (!names.isEmpty()) return names.first();
    }
  }
  return {};
}

// Clicks the first link whose target is `href`, through the window system
// (so that Qt's modal blocking applies as it does for a real click).
void ClickLink(QTextBrowser* browser, const QString& href) {
  QTextDocument* document = browser->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      // The href is compared exactly as the page spells it, fragment included, so "#4000" does not
      // match "OTHER.HLP#4000".
      if (fragment.charFormat().anchorHref() != href) continue;
      QTextCursor cursor(document);
      // Aims at the middle of the link's text, away from its edges: for a link of two characters
      // the cursor lands between them.
      cursor.setPosition(fragment.position() + fragment.length() / 2);
      browser->setTextCursor(cursor);
      // Scrolling has to come before cursorRect(), which gives viewport coordinates for the
      // current scroll position. Measured earlier, the point would be stale after a scroll and the
      // click would miss the link.
      browser->ensureCursorVisible();
      const QPoint inViewport = browser->cursorRect(cursor).center();
      QWidget* top = browser->window();
      // The click goes to the top-level QWindow, so the point must be in that window's
      // coordinates, not the viewport's. windowHandle() is there only once the window has been
      // shown.
      const QPoint inWindow = browser->viewport()->mapTo(top, inViewport);
      QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, inWindow);
      return;
    }
  }
  ADD_FAILURE() << "no link to " << href.toStdString();
}

class HelpViewerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    owner_.setObjectName(QStringLiteral("ryoukin"));
    owner_.resize(300, 200);
    owner_.show();
    file_ = QDir(folder()).filePath(QStringLiteral("ZOPTERAN.HLP"));
    QFile out(file_);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QStringLiteral("<html><body>"
                             "<h2><a name=\"1000\">全体</a></h2><p>概要。</p>"
                             "<p><a href=\"#4000\">内部</a></p>"
                             "<p><a href=\"http://example.com/#4000\">ウェブ</a></p>"
                             "<p><a href=\"https://example.com/#4000\">暗号ウェブ</a></p>"
                             "<p><a href=\"file:///etc/hostname#4000\">ファイル</a></p>"
                             "<p><a href=\"OTHER.HLP#4000\">別のヘルプ</a></p>"
                             "<p><a href=\"ZOPTERAN.HLP#4000\">名前つき</a></p>"
                             "<p><a href=\"mailto:someone@example.com\">メール</a></p>"
                             "<p><a href=\"/bin/sh\">プログラム</a></p>"
                             "<h2><a name=\"4000\">メイン</a></h2><p>メインの説明。</p>"
                             "<p><a href=\"#10000\">設定へ</a></p>"
                             "<h2><a name=\"10000\">設定</a></h2><p>設定の説明。</p>"
                             "</body></html>")
                  .toUtf8());
  }

  void open(quint32 context, const QString& file) {
    viewer_.call(&owner_, file, HelpCommand::Context, context);
  }
  void open(quint32 context) { open(context, file_); }

  QWidget owner_;
  QString file_;
  HelpBrowserViewer viewer_;
};

TEST_F(HelpViewerTest, OpensASeparateNonModalWindowWithItsOwnTitle) {
  open(1000);
  QWidget* window = viewer_.window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->isWindow());
  EXPECT_NE(window, owner_.window());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("ゾプテラン ヘルプ"));
  EXPECT_EQ(window->windowModality(), Qt::NonModal);
}

TEST_F(HelpViewerTest, RecordsTheOwnerAndStaysTransientForIt) {
  open(4000);
  EXPECT_EQ(viewer_.owner(), &owner_);
  // The transient parent belongs to the native window, which is why the handle is checked before
  // it is used.
  ASSERT_NE(viewer_.window()->windowHandle(), nullptr);
  EXPECT_EQ(viewer_.window()->windowHandle()->transientParent(), owner_.windowHandle());
}

TEST_F(HelpViewerTest, AskedAgainWhileOpenSwitchesTopicInTheSameWindow) {
  open(1000);
  // Kept to compare with later: a new window for each request would pass the topic checks but fail
  // the pointer comparison. The requests go down to 10000 and then back up to 4000, so both
  // directions of the jump are covered.
  QWidget* first = viewer_.window();
  ASSERT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("1000"));
  open(10000);
  EXPECT_EQ(viewer_.window(), first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("10000"));
  open(4000);
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("4000"));
}

TEST_F(HelpViewerTest, UnknownContextShowsTheFirstTopic) {
  // Starts away from the first topic, so that ending at 1000 proves the unknown number moved the
  // view and did not just leave it where a fresh window begins.
  open(10000);
  open(1234);
  EXPECT_TRUE(viewer_.window()->isVisible());
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("1000"));
}

TEST_F(HelpViewerTest, QuitClosesTheWindowAndContextOpensItAgain) {
  open(4000);
  viewer_.call(&owner_, file_, HelpCommand::Quit, 0);
  // window() is still valid after Quit: the window is hidden, not destroyed, and the next Context
  // request shows it again.
  EXPECT_FALSE(viewer_.window()->isVisible());
  open(10000);
  EXPECT_TRUE(viewer_.window()->isVisible());
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("10000"));
}

TEST_F(HelpViewerTest, QuitWithoutHelpEverOpenedIsHarmless) {
  viewer_.call(&owner_, file_, HelpCommand::Quit, 0);
  viewer_.call(&owner_, QString(), HelpCommand::Quit, 0);
  // Quit records the owner but creates no window, so a program that ends without showing help
  // never builds one.
  EXPECT_EQ(viewer_.window(), nullptr);
  EXPECT_EQ(viewer_.owner(), &owner_);
  EXPECT_TRUE(owner_.isVisible());
}

TEST_F(HelpViewerTest, FollowsALinkToAnotherTopicOfTheFile) {
  open(1000);
  ClickLink(viewer_.browser(), QStringLiteral("#4000"));
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("4000"));
  ClickLink(viewer_.browser(), QStringLiteral("#10000"));
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("10000"));
}

class HelpViewerOutsideLinkTest : public HelpViewerTest,
                                  public ::testing::WithParamInterface<const char*> {};

TEST_P(HelpViewerOutsideLinkTest, IsNotFollowed) {
  open(1000);
  QTextBrowser* browser = viewer_.browser();
  const QString before = browser->toPlainText();
  ClickLink(browser, QString::fromUtf8(GetParam()));
  EXPECT_EQ(browser->toPlainText(), before);
  EXPECT_TRUE(browser->source().isEmpty());
  EXPECT_EQ(TopicAtTop(browser), QStringLiteral("1000"));
  EXPECT_TRUE(viewer_.window()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Links, HelpViewerOutsideLinkTest,
                         ::testing::Values("http://example.com/#4000", "https://example.com/#4000",
                                           "file:///etc/hostname#4000", "OTHER.HLP#4000",
                                           "ZOPTERAN.HLP#4000", "mailto:someone@example.com",
                                           "/bin/sh"));

// The parameter is a name inside the test folder: one that does not exist, and ".", the folder
// itself, which exists but cannot be read as a file.
class HelpViewerUnreadableFileTest : public HelpViewerTest,
                                     public ::testing::WithParamInterface<const char*> {};

TEST_P(HelpViewerUnreadableFileTest, ShowsTheViewersOwnMessage) {
  const QString file = QDir(folder()).filePath(QString::fromUtf8(GetParam()));
  open(1000, file);
  ASSERT_NE(viewer_.window(), nullptr);
  EXPECT_TRUE(viewer_.window()->isVisible());
  const QString text = viewer_.browser()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("ヘルプファイルを開けません"))) << text.toStdString();
  // The message has to show the path just as it was passed in, so for the folder row it must end
  // in "/.".
  EXPECT_TRUE(text.contains(file)) << text.toStdString();
  // A readable file afterwards is shown as usual.
  open(4000);
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("4000"));
}

INSTANTIATE_TEST_SUITE_P(Files, HelpViewerUnreadableFileTest, ::testing::Values("MISSING.HLP", "."),
                         [](const auto& row) {
                           // The values contain a dot, which gtest does not allow in test names,
                           // so names are chosen by index. Each index after 0 gives "Folder", so a
                           // third value needs a name of its own, as gtest rejects duplicates.
                           return std::string(row.index == 0 ? "Missing" : "Folder");
                         });

TEST_F(HelpViewerTest, OpenedFromAModalWindowItTakesInput) {
  QDialog modal(&owner_);
  modal.setObjectName(QStringLiteral("Settei"));
  QString topicWhileModal;
  // Has to be set up before exec(), which does not return until the dialog is closed. The callback
  // does its work while the dialog blocks other windows, then closes it with done(0). The topic is
  // stored and checked afterwards; had the click been dropped, it would read 1000.
  AnswerNextModal([&](QWidget* window) {
    open(1000);
    ClickLink(viewer_.browser(), QStringLiteral("#4000"));
    topicWhileModal = TopicAtTop(viewer_.browser());
    static_cast<QDialog*>(window)->done(0);
  });
  modal.exec();
  EXPECT_EQ(topicWhileModal, QStringLiteral("4000"));
  // The owner stays the one given to call(), even though a modal dialog was in front when help was
  // opened.
  EXPECT_EQ(viewer_.owner(), &owner_);
}

TEST_F(HelpViewerTest, OpenBeforeAModalWindowItStillTakesInput) {
  open(1000);
  QDialog modal(&owner_);
  QString topicWhileModal;
  AnswerNextModal([&](QWidget* window) {
    // Here the help window was open before the dialog, so pending events are delivered first,
    // giving the viewer the chance to react to the dialog before the click is sent.
    QCoreApplication::processEvents();
    ClickLink(viewer_.browser(), QStringLiteral("#10000"));
    topicWhileModal = TopicAtTop(viewer_.browser());
    static_cast<QDialog*>(window)->done(0);
  });
  modal.exec();
  EXPECT_EQ(topicWhileModal, QStringLiteral("10000"));
  // With the modal window gone, the help window belongs to its owner again.
  QCoreApplication::processEvents();
  EXPECT_EQ(viewer_.window()->windowHandle()->transientParent(), owner_.windowHandle());
}

// The main window, too, is blocked by a modal window; the click must not get
// there, which shows the clicks above really go through Qt's blocking.
TEST_F(HelpViewerTest, AClickOnABlockedWindowIsDropped) {
  QWidget other;
  QTextBrowser* browser = new QTextBrowser(&other);
  browser->setOpenLinks(false);
  browser->setHtml(QStringLiteral("<h2><a name=\"1\">一</a></h2><p><a href=\"#2\">二へ</a></p>"));
  other.resize(300, 200);
  other.show();
  int clicked = 0;
  QObject::connect(browser, &QTextBrowser::anchorClicked, [&clicked]() { ++clicked; });
  ClickLink(browser, QStringLiteral("#2"));
  ASSERT_EQ(clicked, 1);
  QDialog modal(&owner_);
  AnswerNextModal([&](QWidget* window) {
    ClickLink(browser, QStringLiteral("#2"));
    static_cast<QDialog*>(window)->done(0);
  });
  modal.exec();
  EXPECT_EQ(clicked, 1);
}

#ifdef ZOPTERAN_HELP_FILE
// The help file the program ships: the four topics the program asks for,
// each reached from the others.
class ShippedHelpFileTest : public HelpViewerTest, public ::testing::WithParamInterface<quint32> {};

TEST_P(ShippedHelpFileTest, ShowsTheTopic) {
  open(GetParam(), QStringLiteral(ZOPTERAN_HELP_FILE));
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QString::number(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Topics, ShippedHelpFileTest,
                         ::testing::Values(1000u, 4000u, 5000u, 10000u));

// Every link names a place of the file itself, and each topic is reached
// from every other.
TEST_F(HelpViewerTest, ShippedHelpFileLinksItsTopicsOnlyWithinItself) {
  open(1000, QStringLiteral(ZOPTERAN_HELP_FILE));
  const QStringList topics{QStringLiteral("1000"), QStringLiteral("4000"), QStringLiteral("5000"),
                           QStringLiteral("10000")};
  QTextDocument* document = viewer_.browser()->document();
  QStringList anchors;
  QList<QPair<QString, QString>> links;  // from topic, target
  QString topic;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      for (const QString& name : format.anchorNames()) {
        anchors << name;
        if (topics.contains(name)) topic = name;
      }
      const QString href = format.anchorHref();
      if (!href.isEmpty()) links.append({topic, href});
    }
  }
  for (const auto& [from, href] : links) {
    ASSERT_TRUE(href.startsWith(QLatin1Char('#'))) << href.toStdString();
    EXPECT_TRUE(anchors.contains(href.mid(1))) << href.toStdString();
  }
  for (const QString& to : topics) {
    for (const QString& from : topics) {
      if (from == to) continue;
      EXPECT_TRUE(links.contains(qMakePair(from, QLatin1Char('#') + to)))
          << "no link from " << from.toStdString() << " to " << to.toStdString();
    }
  }
}
#endif

}  // namespace
}  // namespace zopteran::platform
