#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <vector>

#include "qt_print.h"
#include "row_name.h"
#include "ui/help/help_browser_viewer.h"
#include "ui/help/readable_link.h"
#include "ui/windows/keep_clear.h"
#include "ui_fixture.h"

namespace zopteran::ui {
namespace {

using testing::AnswerNextModal;
using testing::UiTest;

// The first anchor at or below the top edge of the view: the topic shown.
QString TopicAtTop(QTextBrowser* browser) {
  QTextDocument* document = browser->document();
  const int top = browser->verticalScrollBar()->value();
  QTextBlock block = document->begin();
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

// Where the block of the anchor `name` begins.
int AnchorPosition(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(name)) return block.position();
    }
  }
  ADD_FAILURE() << "no anchor " << name.toStdString();
  return -1;
}

// Types `text` into `widget` as key events with their characters, as an
// input method commits them (QTest::keyClicks takes ASCII only).
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

// Clicks the first link whose target is `href`, through the window system
// (so that Qt's modal blocking applies as it does for a real click).
void ClickLink(QTextBrowser* browser, const QString& href) {
  QTextDocument* document = browser->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.charFormat().anchorHref() != href) continue;
      QTextCursor cursor(document);
      cursor.setPosition(fragment.position() + fragment.length() / 2);
      browser->setTextCursor(cursor);
      browser->ensureCursorVisible();
      const QPoint inViewport = browser->cursorRect(cursor).center();
      QWidget* top = browser->window();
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
                             "<h2><a name=\"1000\">全体</a></h2><p>概要。料金の話。</p>"
                             "<h3><a name=\"contents\">目次</a></h3>"
                             "<p><a href=\"#4000\">内部</a></p>"
                             "<p><a href=\"http://example.com/#4000\">ウェブ</a></p>"
                             "<p><a href=\"https://example.com/#4000\">暗号ウェブ</a></p>"
                             "<p><a href=\"file:///etc/hostname#4000\">ファイル</a></p>"
                             "<p><a href=\"OTHER.HLP#4000\">別のヘルプ</a></p>"
                             "<p><a href=\"ZOPTERAN.HLP#4000\">名前つき</a></p>"
                             "<p><a href=\"mailto:someone@example.com\">メール</a></p>"
                             "<p><a href=\"/bin/sh\">プログラム</a></p>"
                             "<h2><a name=\"4000\">メイン</a></h2><p>メインの説明。</p>"
                             "<p>料金と時間。</p><p>もう一つの料金。</p>"
                             "<p><a href=\"#10000\">設定へ</a></p>"
                             "<h2><a name=\"10000\">設定</a></h2><p>設定の説明と料金。</p>"
                             "</body></html>")
                  .toUtf8());
  }

  void open(int context, const QString& file) {
    viewer_.setExternalOpener(
        [this](const QUrl& url, const std::function<void()>&) { handedOn_.push_back(url); });
    viewer_.showTopic(&owner_, file, context);
  }
  void open(int context) { open(context, file_); }

  template <typename T>
  T* part(const char* name) const {
    T* found = viewer_.window()->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  QWidget owner_;
  QString file_;
  HelpBrowserViewer viewer_;
  std::vector<QUrl> handedOn_;  // web links given to the desktop's browser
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
  ASSERT_NE(viewer_.window()->windowHandle(), nullptr);
  EXPECT_EQ(viewer_.window()->windowHandle()->transientParent(), owner_.windowHandle());
}

TEST_F(HelpViewerTest, AskedAgainWhileOpenSwitchesTopicInTheSameWindow) {
  open(1000);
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
  open(10000);
  open(1234);
  EXPECT_TRUE(viewer_.window()->isVisible());
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("1000"));
}

TEST_F(HelpViewerTest, CloseClosesTheWindowAndATopicOpensItAgain) {
  open(4000);
  viewer_.close();
  EXPECT_FALSE(viewer_.window()->isVisible());
  open(10000);
  EXPECT_TRUE(viewer_.window()->isVisible());
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("10000"));
}

TEST_F(HelpViewerTest, CloseWithoutHelpEverOpenedIsHarmless) {
  viewer_.close();
  viewer_.close();
  EXPECT_EQ(viewer_.window(), nullptr);
  EXPECT_EQ(viewer_.owner(), nullptr);
  EXPECT_TRUE(owner_.isVisible());
}

TEST_F(HelpViewerTest, FollowsALinkToAnotherTopicOfTheFile) {
  open(1000);
  ClickLink(viewer_.browser(), QStringLiteral("#4000"));
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("4000"));
  ClickLink(viewer_.browser(), QStringLiteral("#10000"));
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("10000"));
}

struct OutsideLink {
  const char* name;
  const char* href;
  bool webPage;  // handed to the desktop's browser
};

class HelpViewerOutsideLinkTest : public HelpViewerTest,
                                  public ::testing::WithParamInterface<OutsideLink> {};

TEST_P(HelpViewerOutsideLinkTest, IsNotFollowedInTheViewerAndOnlyAWebPageIsHandedOn) {
  open(1000);
  QTextBrowser* browser = viewer_.browser();
  const QString before = browser->toPlainText();
  ClickLink(browser, QString::fromUtf8(GetParam().href));
  EXPECT_EQ(browser->toPlainText(), before);
  EXPECT_TRUE(browser->source().isEmpty());
  EXPECT_EQ(TopicAtTop(browser), QStringLiteral("1000"));
  EXPECT_TRUE(viewer_.window()->isVisible());
  if (GetParam().webPage) {
    ASSERT_EQ(handedOn_.size(), 1u);
    EXPECT_EQ(handedOn_.front(), QUrl(QString::fromUtf8(GetParam().href)));
  } else {
    EXPECT_TRUE(handedOn_.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, HelpViewerOutsideLinkTest,
    ::testing::Values(OutsideLink{"Http", "http://example.com/#4000", true},
                      OutsideLink{"Https", "https://example.com/#4000", true},
                      OutsideLink{"LocalFile", "file:///etc/hostname#4000", false},
                      OutsideLink{"OtherHelpFile", "OTHER.HLP#4000", false},
                      OutsideLink{"ThisFileByName", "ZOPTERAN.HLP#4000", false},
                      OutsideLink{"Mail", "mailto:someone@example.com", false},
                      OutsideLink{"Program", "/bin/sh", false}),
    zopteran::testing::RowName());

// Web links with the desktop's own opener, on a PATH of the test's own: an
// empty folder (no xdg-open, no browser), or one whose xdg-open fails as it
// does where no browser is installed, or one that takes the link.
class HelpViewerWebLinkTest : public HelpViewerTest {
 protected:
  void SetUp() override {
    HelpViewerTest::SetUp();
    for (const char* name : {"PATH", "BROWSER", "DEFAULT_BROWSER"}) {
      saved_.emplace_back(name, qgetenv(name));
      qunsetenv(name);
    }
    bin_ = QDir(folder()).filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin_));
    qputenv("PATH", QFile::encodeName(bin_));
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value.isNull()) {
        qunsetenv(name);
      } else {
        qputenv(name, value);
      }
    }
    HelpViewerTest::TearDown();
  }

  // An xdg-open in the test's PATH: a shell script with this body.
  void putXdgOpen(const QString& body) {
    QFile script(QDir(bin_).filePath(QStringLiteral("xdg-open")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  }

  void openWithDesktopOpener() { viewer_.showTopic(&owner_, file_, 1000); }
  QStatusBar* status() { return part<QStatusBar>("HelpStatus"); }
  bool toldNotOpened() {
    return status()->isVisible() &&
           status()->currentMessage() ==
               QStringLiteral(
                   "リンク先を開けるブラウザーが見つかりません: https://example.com/#4000");
  }

  std::vector<std::pair<const char*, QByteArray>> saved_;
  QString bin_;
};

TEST_F(HelpViewerWebLinkTest, NoProgramToOpenItIsToldInTheStatusLine) {
  openWithDesktopOpener();
  EXPECT_FALSE(status()->isVisible());
  ClickLink(viewer_.browser(), QStringLiteral("https://example.com/#4000"));
  EXPECT_TRUE(toldNotOpened()) << status()->currentMessage().toStdString();
  // The next topic gone to puts it away.
  ClickLink(viewer_.browser(), QStringLiteral("#4000"));
  EXPECT_FALSE(status()->isVisible());
}

TEST_F(HelpViewerWebLinkTest, AnXdgOpenThatFindsNoBrowserIsToldInTheStatusLine) {
  // xdg-open's own status where no program is there for the link.
  putXdgOpen(QStringLiteral("echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3"));
  openWithDesktopOpener();
  ClickLink(viewer_.browser(), QStringLiteral("https://example.com/#4000"));
  EXPECT_TRUE(QTest::qWaitFor([this] { return toldNotOpened(); }, 5000))
      << status()->currentMessage().toStdString();
}

TEST_F(HelpViewerWebLinkTest, AnXdgOpenThatTakesTheLinkLeavesTheStatusLineAway) {
  const QString taken = QDir(folder()).filePath(QStringLiteral("taken"));
  putXdgOpen(QStringLiteral("printf '%s' \"$1\" > '%1.part' && /bin/mv '%1.part' '%1'").arg(taken));
  openWithDesktopOpener();
  ClickLink(viewer_.browser(), QStringLiteral("https://example.com/#4000"));
  ASSERT_TRUE(QTest::qWaitFor([&taken] { return QFile::exists(taken); }, 5000));
  QFile link(taken);
  ASSERT_TRUE(link.open(QIODevice::ReadOnly));
  EXPECT_EQ(link.readAll(), QByteArray("https://example.com/#4000"));
  // Its end, a success, says nothing.
  EXPECT_FALSE(QTest::qWaitFor([this] { return status()->isVisible(); }, 1000))
      << status()->currentMessage().toStdString();
}

class HelpViewerUnreadableFileTest : public HelpViewerTest,
                                     public ::testing::WithParamInterface<const char*> {};

TEST_P(HelpViewerUnreadableFileTest, ShowsTheViewersOwnMessage) {
  const QString file = QDir(folder()).filePath(QString::fromUtf8(GetParam()));
  open(1000, file);
  ASSERT_NE(viewer_.window(), nullptr);
  EXPECT_TRUE(viewer_.window()->isVisible());
  const QString text = viewer_.browser()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("ヘルプファイルを開けません"))) << text.toStdString();
  EXPECT_TRUE(text.contains(file)) << text.toStdString();
  // A readable file afterwards is shown as usual.
  open(4000);
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("4000"));
}

INSTANTIATE_TEST_SUITE_P(Files, HelpViewerUnreadableFileTest, ::testing::Values("MISSING.HLP", "."),
                         [](const auto& row) {
                           return std::string(row.index == 0 ? "Missing" : "Folder");
                         });

TEST_F(HelpViewerTest, OpenedFromAModalWindowItTakesInput) {
  QDialog modal(&owner_);
  modal.setObjectName(QStringLiteral("Settei"));
  QString topicWhileModal;
  AnswerNextModal([&](QWidget* window) {
    open(1000);
    ClickLink(viewer_.browser(), QStringLiteral("#4000"));
    topicWhileModal = TopicAtTop(viewer_.browser());
    static_cast<QDialog*>(window)->done(0);
  });
  modal.exec();
  EXPECT_EQ(topicWhileModal, QStringLiteral("4000"));
  EXPECT_EQ(viewer_.owner(), &owner_);
}

TEST_F(HelpViewerTest, OpenBeforeAModalWindowItStillTakesInput) {
  open(1000);
  QDialog modal(&owner_);
  QString topicWhileModal;
  AnswerNextModal([&](QWidget* window) {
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

// ---- contents, back and forward ----

TEST_F(HelpViewerTest, ContentsShowsTheContentsTopic) {
  open(10000);
  part<QAction>("HelpContents")->trigger();
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("contents"));
}

// How the user goes back: a key in the text, or the 戻る button.
struct BackWay {
  const char* name;
  std::function<void(QWidget* window, QTextBrowser* text)> back;
  std::function<void(QWidget* window)> forward;
};

using zopteran::testing::PrintTo;

class HelpViewerBackTest : public HelpViewerTest, public ::testing::WithParamInterface<BackWay> {};

TEST_P(HelpViewerBackTest, ReturnsToTheTopicBeforeALinkAndForwardAgain) {
  open(1000);
  QWidget* window = viewer_.window();
  QTextBrowser* text = viewer_.browser();
  text->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_FALSE(part<QAction>("HelpBack")->isEnabled());
  ClickLink(text, QStringLiteral("#4000"));
  ClickLink(text, QStringLiteral("#10000"));
  ASSERT_EQ(TopicAtTop(text), QStringLiteral("10000"));
  EXPECT_TRUE(part<QAction>("HelpBack")->isEnabled());
  EXPECT_FALSE(part<QAction>("HelpForward")->isEnabled());

  GetParam().back(window, text);
  EXPECT_EQ(TopicAtTop(text), QStringLiteral("4000"));
  GetParam().back(window, text);
  EXPECT_EQ(TopicAtTop(text), QStringLiteral("1000"));
  EXPECT_FALSE(part<QAction>("HelpBack")->isEnabled());
  GetParam().back(window, text);  // nothing before the first place
  EXPECT_EQ(TopicAtTop(text), QStringLiteral("1000"));

  GetParam().forward(window);
  EXPECT_EQ(TopicAtTop(text), QStringLiteral("4000"));
  // A new link from here drops what lay ahead.
  ClickLink(text, QStringLiteral("#10000"));
  EXPECT_FALSE(part<QAction>("HelpForward")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HelpViewerBackTest,
    ::testing::Values(
        BackWay{"AltArrows",
                [](QWidget* window, QTextBrowser*) {
                  QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
                },
                [](QWidget* window) { QTest::keyClick(window, Qt::Key_Right, Qt::AltModifier); }},
        BackWay{"BackspaceInTheText",
                [](QWidget*, QTextBrowser* text) { QTest::keyClick(text, Qt::Key_Backspace); },
                [](QWidget* window) { QTest::keyClick(window, Qt::Key_Right, Qt::AltModifier); }},
        BackWay{"Buttons",
                [](QWidget* window, QTextBrowser*) {
                  window->findChild<QAction*>(QStringLiteral("HelpBack"))->trigger();
                },
                [](QWidget* window) {
                  window->findChild<QAction*>(QStringLiteral("HelpForward"))->trigger();
                }}),
    zopteran::testing::RowName());

TEST_F(HelpViewerTest, BackReturnsToWhereTheUserHadScrolled) {
  open(1000);
  QTextBrowser* text = viewer_.browser();
  QScrollBar* scroll = text->verticalScrollBar();
  scroll->setValue(scroll->value() + 7);
  const int scrolled = scroll->value();
  ClickLink(text, QStringLiteral("#10000"));
  ASSERT_NE(scroll->value(), scrolled);
  part<QAction>("HelpBack")->trigger();
  EXPECT_EQ(scroll->value(), scrolled);
}

TEST_F(HelpViewerTest, BackspaceInTheSearchFieldEditsIt) {
  open(1000);
  ClickLink(viewer_.browser(), QStringLiteral("#4000"));
  auto* find = part<QLineEdit>("HelpFind");
  find->setFocus();
  TypeText(find, QStringLiteral("説明"));
  QTest::keyClick(find, Qt::Key_Backspace);
  EXPECT_EQ(find->text(), QStringLiteral("説"));
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("4000"));
}

// Tab in the text goes to the first link in view, not to the file's first.
TEST_F(HelpViewerTest, TabGoesToTheFirstLinkOfTheTopicShown) {
  open(4000);
  QTextBrowser* text = viewer_.browser();
  ASSERT_TRUE(QTest::qWaitForWindowActive(viewer_.window()));
  ASSERT_EQ(QApplication::focusWidget(), text);
  QTest::keyClick(text, Qt::Key_Tab);
  EXPECT_EQ(text->textCursor().charFormat().anchorHref(), QStringLiteral("#10000"));
  QTest::keyClick(text, Qt::Key_Return);
  EXPECT_EQ(TopicAtTop(text), QStringLiteral("10000"));
}

// ---- search in the topic shown ----

class HelpViewerFindTest : public HelpViewerTest {
 protected:
  // Ctrl+F and the word typed, as the user does.
  void find(const QString& word) {
    QWidget* window = viewer_.window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), part<QLineEdit>("HelpFind"));
    TypeText(part<QLineEdit>("HelpFind"), word);
  }
  void next() { QTest::keyClick(part<QLineEdit>("HelpFind"), Qt::Key_Return); }
  QTextCursor hit() const { return viewer_.browser()->textCursor(); }
  int anchorAt(const QString& name) const {
    return AnchorPosition(*viewer_.browser()->document(), name);
  }
};

TEST_F(HelpViewerFindTest, FindsTheWordInTheTopicShownAndTheNextHitOnEnter) {
  open(4000);
  const int first = anchorAt(QStringLiteral("4000"));
  const int last = anchorAt(QStringLiteral("10000"));
  find(QStringLiteral("料金"));
  ASSERT_TRUE(hit().hasSelection());
  EXPECT_EQ(hit().selectedText(), QStringLiteral("料金"));
  const int firstHit = hit().selectionStart();
  EXPECT_GT(firstHit, first);
  EXPECT_LT(firstHit, last);
  next();
  const int secondHit = hit().selectionStart();
  EXPECT_GT(secondHit, firstHit);
  EXPECT_LT(secondHit, last);
  // After the topic's last hit, its first again: not the 料金 of the topic after it.
  next();
  EXPECT_EQ(hit().selectionStart(), firstHit);
  EXPECT_TRUE(part<QLabel>("HelpFindStatus")->text().isEmpty());
}

TEST_F(HelpViewerFindTest, AWordOnlyInAnotherTopicIsNotFound) {
  open(4000);
  find(QStringLiteral("概要"));
  EXPECT_FALSE(hit().hasSelection());
  EXPECT_EQ(part<QLabel>("HelpFindStatus")->text(), QStringLiteral("見つかりません"));
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("4000"));
}

// ---- Esc ----

TEST_F(HelpViewerTest, EscClosesTheViewerFromTheTextAndFromTheSearchField) {
  open(1000);
  QWidget* window = viewer_.window();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(viewer_.browser(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  open(4000);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  part<QLineEdit>("HelpFind")->setFocus();
  QTest::keyClick(part<QLineEdit>("HelpFind"), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(owner_.isVisible());
}

// ---- where it opens ----

TEST_F(HelpViewerTest, OpensInsideTheOwnersScreenWhenTheOwnerIsLowOnIt) {
  const QRect area = owner_.screen()->availableGeometry();
  owner_.move(area.right() - 250, area.bottom() - 150);
  open(4000);
  const QRect frame = viewer_.window()->frameGeometry();
  EXPECT_TRUE(area.contains(frame))
      << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

TEST_F(HelpViewerTest, OpensBesideTheOwnerWhereThereIsRoom) {
  owner_.resize(100, 100);
  owner_.move(owner_.screen()->availableGeometry().topLeft());
  open(4000);
  EXPECT_GT(viewer_.window()->frameGeometry().left(), owner_.frameGeometry().right());
  EXPECT_FALSE(viewer_.window()->frameGeometry().intersects(owner_.frameGeometry()));
}

TEST_F(HelpViewerTest, ShownAgainAfterTheUserMovedItOffTheScreenItComesBackInside) {
  open(4000);
  QWidget* window = viewer_.window();
  viewer_.close();
  const QRect area = owner_.screen()->availableGeometry();
  window->move(area.right() - 20, area.bottom() - 20);
  open(1000);
  EXPECT_TRUE(area.contains(window->frameGeometry()));
}

// Where it opens from a window with buttons that close it, marked to be
// left in sight (記憶 and 中止 in the settings window): a table of owners,
// each given as its place and size in parts of the screen's available area.
using zopteran::testing::PrintTo;

struct BesideButtonsCase {
  const char* name;
  QRectF owner;     // in fractions of the area
  bool roomBeside;  // the help has room to the right or left at its own size or smaller
};

class HelpBesideButtonsTest : public UiTest,
                              public ::testing::WithParamInterface<BesideButtonsCase> {};

TEST_P(HelpBesideButtonsTest, OpensInsideTheScreenAndNeverOverTheButtons) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRectF& part = GetParam().owner;
  QWidget owner;
  owner.setGeometry(QRect(area.left() + qRound(part.left() * area.width()),
                          area.top() + qRound(part.top() * area.height()),
                          qRound(part.width() * area.width()),
                          qRound(part.height() * area.height())));
  // Two buttons in the owner's lower right corner.
  QPushButton discard(QStringLiteral("中止"), &owner);
  QPushButton keep(QStringLiteral("記憶"), &owner);
  discard.setGeometry(owner.width() - 170, owner.height() - 40, 80, 32);
  keep.setGeometry(owner.width() - 85, owner.height() - 40, 80, 32);
  MarkKeepClear(discard);
  MarkKeepClear(keep);
  owner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  owner.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
  const QRect buttons = KeepClearOf(owner);
  ASSERT_EQ(buttons.size(), QSize(165, 32));

  HelpBrowserViewer viewer;
  viewer.showTopic(&owner, QStringLiteral("MISSING.HLP"), 4000);
  QWidget* help = viewer.window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
  const QRect frame = help->frameGeometry();
  const std::string where = ::testing::PrintToString(frame);
  EXPECT_TRUE(area.contains(frame)) << where;
  EXPECT_FALSE(frame.intersects(buttons)) << where;
  if (GetParam().roomBeside) {
    const QRect ownerFrame = owner.frameGeometry();
    EXPECT_TRUE(frame.left() > ownerFrame.right() || frame.right() < ownerFrame.left()) << where;
  }
  viewer.close();
}

INSTANTIATE_TEST_SUITE_P(
    Owners, HelpBesideButtonsTest,
    ::testing::Values(BesideButtonsCase{"SmallAtTheLeft", {0.0, 0.1, 0.2, 0.3}, true},
                      BesideButtonsCase{"SmallAtTheRight", {0.8, 0.5, 0.2, 0.3}, true},
                      BesideButtonsCase{"WideAtTheTop", {0.05, 0.0, 0.9, 0.6}, false},
                      BesideButtonsCase{"WideAtTheBottom", {0.05, 0.4, 0.9, 0.6}, false},
                      BesideButtonsCase{"NearlyTheWholeScreen", {0.0, 0.0, 0.95, 0.95}, false},
                      BesideButtonsCase{"TheWholeScreen", {0.0, 0.0, 1.0, 1.0}, false}),
    zopteran::testing::RowName());

// Opened from another window than the one it was last placed beside, it
// opens beside that one, not where it stood.
TEST_F(HelpViewerTest, OpensBesideTheWindowItServesEachTime) {
  const QRect area = owner_.screen()->availableGeometry();
  owner_.setGeometry(area.left(), area.top(), 100, 100);
  owner_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
  owner_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&owner_));
  open(4000);
  viewer_.close();
  QWidget served;
  served.setGeometry(area.right() - 120, area.top() + 10, 100, 100);
  served.show();
  served.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&served));
  open(10000);
  const QRect frame = viewer_.window()->frameGeometry();
  EXPECT_LT(frame.right(), served.frameGeometry().left()) << ::testing::PrintToString(frame);
  EXPECT_TRUE(area.contains(frame)) << ::testing::PrintToString(frame);
}

// ---- links readable ----

// The colour of the first link of the page as the viewer shows it.
QColor LinkColour(QTextBrowser* browser) {
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isAnchor() && !format.anchorHref().isEmpty()) return format.foreground().color();
    }
  }
  ADD_FAILURE() << "no link";
  return {};
}

struct PageColours {
  const char* name;
  QColor base;
  QColor link;
  bool paletteLinkKept;
};

class HelpViewerLinkColourTest : public HelpViewerTest,
                                 public ::testing::WithParamInterface<PageColours> {};

TEST_P(HelpViewerLinkColourTest, ReadsOnThePage) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Base, GetParam().base);
  palette.setColor(QPalette::Link, GetParam().link);
  QApplication::setPalette(palette);
  open(1000);
  QApplication::setPalette(QApplication::style()->standardPalette());
  const QColor shown = LinkColour(viewer_.browser());
  EXPECT_GE(ContrastRatio(shown, GetParam().base), 4.5) << shown.name().toStdString();
  EXPECT_EQ(shown == GetParam().link, GetParam().paletteLinkKept) << shown.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Palettes, HelpViewerLinkColourTest,
    ::testing::Values(
        PageColours{"LightPage", QColor(0xff, 0xff, 0xff), QColor(0x00, 0x00, 0xff), true},
        PageColours{"DarkPageQtBlue", QColor(0x1e, 0x1e, 0x1e), QColor(0x00, 0x00, 0xff), false},
        PageColours{"DarkPageOwnLink", QColor(0x1e, 0x1e, 0x1e), QColor(0x6c, 0xc4, 0xff), true},
        PageColours{"GreyPage", QColor(0x77, 0x77, 0x77), QColor(0x00, 0x00, 0xff), false},
        PageColours{"DarkBluePage", QColor(0x00, 0x00, 0x80), QColor(0x00, 0x00, 0xff), false}),
    zopteran::testing::RowName());

struct ContrastCase {
  const char* name;
  QColor a;
  QColor b;
  double ratio;
};

class ContrastRatioTest : public ::testing::TestWithParam<ContrastCase> {};

TEST_P(ContrastRatioTest, IsWcagsRatio) {
  EXPECT_NEAR(ContrastRatio(GetParam().a, GetParam().b), GetParam().ratio, 0.01);
  EXPECT_NEAR(ContrastRatio(GetParam().b, GetParam().a), GetParam().ratio, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ContrastRatioTest,
    ::testing::Values(
        ContrastCase{"BlackOnWhite", QColor(Qt::black), QColor(Qt::white), 21.0},
        ContrastCase{"Same", QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80), 1.0},
        ContrastCase{"BlueOnWhite", QColor(0x00, 0x00, 0xff), QColor(Qt::white), 8.59},
        ContrastCase{"BlueOnNearBlack", QColor(0x00, 0x00, 0xff), QColor(0x1e, 0x1e, 0x1e), 1.94},
        ContrastCase{"GreyOnWhite", QColor(0x76, 0x76, 0x76), QColor(Qt::white), 4.54}),
    zopteran::testing::RowName());

#ifdef ZOPTERAN_HELP_FILE
// The help file the program ships: the four topics the program asks for,
// each reached from the others.
class ShippedHelpFileTest : public HelpViewerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedHelpFileTest, ShowsTheTopic) {
  open(GetParam(), QStringLiteral(ZOPTERAN_HELP_FILE));
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QString::number(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Topics, ShippedHelpFileTest, ::testing::Values(1000, 4000, 5000, 10000));

// Every link names a place of the file itself or the home page, and each
// topic is reached from every other.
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
  const QString homepage = QStringLiteral(ZOPTERAN_HOMEPAGE);
  int homepageLinks = 0;
  for (const auto& [from, href] : links) {
    if (href == homepage || href.startsWith(homepage + QLatin1Char('/'))) {
      ++homepageLinks;
      continue;
    }
    ASSERT_TRUE(href.startsWith(QLatin1Char('#'))) << href.toStdString();
    EXPECT_TRUE(anchors.contains(href.mid(1))) << href.toStdString();
  }
  // The about topic's home page and its Issues page.
  EXPECT_EQ(homepageLinks, 2);
  for (const QString& to : topics) {
    for (const QString& from : topics) {
      if (from == to) continue;
      EXPECT_TRUE(links.contains(qMakePair(from, QLatin1Char('#') + to)))
          << "no link from " << from.toStdString() << " to " << to.toStdString();
    }
  }
}
// 目次 leads to the contents, and the contents to the questions users ask.
TEST_F(HelpViewerTest, ShippedContentsLeadToTheQuestions) {
  open(10000, QStringLiteral(ZOPTERAN_HELP_FILE));
  part<QAction>("HelpContents")->trigger();
  ASSERT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("contents"));
  ClickLink(viewer_.browser(), QStringLiteral("#faq"));
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("faq"));
  part<QAction>("HelpBack")->trigger();
  EXPECT_EQ(TopicAtTop(viewer_.browser()), QStringLiteral("contents"));
}

// What looks like a fault but is how the program works, each asked and
// answered in the questions topic.
struct Question {
  const char* name;
  const char* asked;     // in the question's heading
  const char* answered;  // in its answer
};

class ShippedQuestionTest : public HelpViewerTest,
                            public ::testing::WithParamInterface<Question> {};

TEST_P(ShippedQuestionTest, IsAnswered) {
  open(1000, QStringLiteral(ZOPTERAN_HELP_FILE));
  const QTextDocument& document = *viewer_.browser()->document();
  QTextCursor range(viewer_.browser()->document());
  range.setPosition(AnchorPosition(document, QStringLiteral("faq")));
  range.setPosition(AnchorPosition(document, QStringLiteral("about")), QTextCursor::KeepAnchor);
  const QString topic = range.selectedText();
  ASSERT_FALSE(topic.isEmpty());
  const qsizetype asked = topic.indexOf(QString::fromUtf8(GetParam().asked));
  ASSERT_GE(asked, 0) << topic.toStdString();
  EXPECT_GT(topic.indexOf(QString::fromUtf8(GetParam().answered), asked), asked)
      << topic.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faq, ShippedQuestionTest,
    ::testing::Values(Question{"CtrlAInAField", "入力欄で Ctrl+A を押すと", "ショートカットです"},
                      Question{"MessagesNameNoField", "どの欄が間違っているのかわかりません",
                               "欄の名前は表示しません"},
                      Question{"ResultsStayAfterAFailure", "前の計算結果が表示されたまま",
                               "前の計算の値のまま残ります"},
                      Question{"NegativeSizesAndLateTimes",
                               "マイナスの容量や、23時59分より後の時刻", "負の容量も計算します"},
                      Question{"TypedTimeUnderPresentTime",
                               "時と分の欄に入力した時刻が使われません", "時と分の欄は使いません"}),
    zopteran::testing::RowName());
#endif

}  // namespace
}  // namespace zopteran::ui
