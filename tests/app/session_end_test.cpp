#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QStringList>
#include <csignal>
#include <functional>
#include <ostream>
#include <string>

#include "app/session_end_report.h"
#include "app_test_support.h"
#include "platform/file_io.h"
#include "row_name.h"

namespace zopteran::app::testing {
namespace {

// How the desktop session's end reaches the program.
struct Ending {
  const char* name;
  std::function<void()> send;
};

using zopteran::testing::PrintTo;

void Raise(int signal) {
  ASSERT_EQ(std::raise(signal), 0);
}

// The session manager's last word, as Qt hands it to the application.
void SessionManagerQuit() {
  QEvent quit(QEvent::Quit);
  QCoreApplication::sendEvent(qApp, &quit);
}

const Ending kEndings[] = {
    {"Term", [] { Raise(SIGTERM); }},
    {"Hup", [] { Raise(SIGHUP); }},
    {"Int", [] { Raise(SIGINT); }},
    {"SessionManager", SessionManagerQuit},
};

// The program's own lines of what went to standard error, without the
// toolkit's warnings (the offscreen platform's about raising a window).
QString ProgramsLines(const std::string& captured) {
  QString lines;
  for (const QString& line : QString::fromLocal8Bit(captured).split('\n')) {
    if (line.startsWith("zopteran: ")) lines += line + '\n';
  }
  return lines;
}

class SessionEndTest : public AppTest {
 protected:
  void startWatched() {
    // As a program started from a desktop or a terminal's foreground: a
    // test run as a background job would find SIGINT ignored, and keep it so.
    for (const int each : {SIGTERM, SIGHUP, SIGINT}) std::signal(each, SIG_DFL);
    startApp();
    app_->endWithTheSession();
  }

  // The signal is served by the event loop, not by its handler. The bound is
  // generous: a sanitizer build on a busy two-core machine is slow, and the
  // wait ends as soon as the shutdown has run.
  void waitForTheEnd() {
    for (int waited = 0; quits_ == 0 && waited < 15000; waited += 10) QTest::qWait(10);
    EXPECT_EQ(quits_, 1) << "the shutdown did not run";
  }

  // The help viewer was told to close, once, before the save.
  void expectHelpQuitOnce() {
    ASSERT_EQ(viewer_->calls.size(), 1u);
    EXPECT_EQ(viewer_->calls.front().request, HelpRequest::kClose);
  }
};

class EachEnding : public SessionEndTest, public ::testing::WithParamInterface<Ending> {
 protected:
  // 設定, an edit, the settings file grown beyond what a load reads, and the
  // session's end while the settings window is open: what the program told
  // on standard error.
  QString endWhileTheFileCannotBeRead() {
    startWatched();
    ::testing::internal::CaptureStderr();
    ui::testing::AnswerNextModal([&](QWidget* modal) {
      EXPECT_EQ(modal, &settei());
      settei().field("TeisokuHirumaRyoukin")->setText("99");
      writeIni(kOversized);
      GetParam().send();
    });
    main().findChild<QAction*>("Settei_Menu")->trigger();
    waitForTheEnd();
    return ProgramsLines(::testing::internal::GetCapturedStderr());
  }

  QString readFailureLine(bool japanese) const {
    return japanese ? "zopteran: 設定ファイルを読み込めませんでした: " + iniPath() +
                          ": ファイルサイズの上限を超えています。\n"
                    : "zopteran: could not read the settings file: " + iniPath() +
                          ": the file size limit is exceeded\n";
  }

  const QByteArray kOversized =
      QByteArray(static_cast<qsizetype>(platform::kMaxReadBytes) + 1, ';');
};

// A main-window edit is kept as 終了 would keep it.
TEST_P(EachEnding, SavesAndEndsWithNoWindowOpen) {
  startWatched();
  mainField("FileSize")->setText("4321");
  GetParam().send();
  waitForTheEnd();
  EXPECT_EQ(iniValue("RYOUKIN", "FileSize"), "4321");
  expectHelpQuitOnce();
}

// A half-typed tariff never reaches the file: the edits of the open settings
// window are dropped as 中止 drops them, and the window is put away although
// it refuses close requests.
TEST_P(EachEnding, DropsTheOpenSettingsWindowsEditsAndPutsItAway) {
  startWatched();
  mainField("FileSize")->setText("4321");
  ui::testing::AnswerNextModal([&](QWidget* modal) {
    EXPECT_EQ(modal, &settei());
    settei().field("TeisokuHirumaRyoukin")->setText("99");
    GetParam().send();
  });
  main().findChild<QAction*>("Settei_Menu")->trigger();
  waitForTheEnd();
  EXPECT_FALSE(settei().isVisible());
  EXPECT_EQ(iniValue("SETTEI", "TeisokuHirumaRyoukin"), "10");
  EXPECT_EQ(settei().field("TeisokuHirumaRyoukin")->text(), "10");
  EXPECT_EQ(iniValue("RYOUKIN", "FileSize"), "4321");
  expectHelpQuitOnce();
}

// A settings file that can no longer be read cannot drop the edits: the
// settings window keeps them, as 中止 keeps them then. With no user's folder
// the end's save, which leaves such a file alone, is refused. Both failures
// are told on standard error, one line each.
TEST_P(EachEnding, KeepsTheEditsAndTheFileWhenTheFileCannotBeRead) {
  noUserFolder_ = true;  // nowhere else to save
  const QString told = endWhileTheFileCannotBeRead();
  const QStringList either = {
      readFailureLine(true) + "zopteran: 設定ファイルを保存できませんでした: " + iniPath() +
          ": ファイルサイズの上限を超えています。\n",
      readFailureLine(false) + "zopteran: could not save the settings file: " + iniPath() +
          ": the file size limit is exceeded\n"};
  EXPECT_TRUE(either.contains(told)) << told.toStdString();
  EXPECT_FALSE(settei().isVisible());
  EXPECT_EQ(settei().field("TeisokuHirumaRyoukin")->text(), "99");
  EXPECT_EQ(readIni(), kOversized);
  expectHelpQuitOnce();
}

// With a user's folder the file gives way: the end's save keeps the edits
// there, the read failure is the one line told, and the program folder's
// file stays as it was.
TEST_P(EachEnding, KeepsTheEditsInTheUsersFileWhenTheFileCannotBeRead) {
  const QString told = endWhileTheFileCannotBeRead();
  EXPECT_TRUE(told == readFailureLine(true) || told == readFailureLine(false))
      << told.toStdString();
  EXPECT_EQ(readIni(), kOversized);
  QFile user(userFolder() + "/ZOPTERAN.INI");
  ASSERT_TRUE(user.open(QIODevice::ReadOnly));
  EXPECT_TRUE(user.readAll().contains("TeisokuHirumaRyoukin=99"));
  expectHelpQuitOnce();
}

INSTANTIATE_TEST_SUITE_P(Endings, EachEnding, ::testing::ValuesIn(kEndings),
                         zopteran::testing::RowName());

// The other modal windows, which only their buttons put away otherwise.
struct OpenWindow {
  const char* name;
  const char* objectName;
  std::function<void(SessionEndTest&, Application&)> open;
};

class EachModalWindow : public SessionEndTest, public ::testing::WithParamInterface<OpenWindow> {};

TEST_P(EachModalWindow, IsPutAwayAndTheProgramEnds) {
  startWatched();
  QPointer<QWidget> seen;
  ui::testing::AnswerNextModal([&](QWidget* modal) {
    seen = modal;
    EXPECT_EQ(modal->objectName(), GetParam().objectName);
    Raise(SIGTERM);
  });
  GetParam().open(*this, *app_);
  waitForTheEnd();
  ASSERT_TRUE(seen);
  EXPECT_FALSE(seen->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EachModalWindow,
    ::testing::Values(
        OpenWindow{"About", "About", [](SessionEndTest&, Application& app) { app.showAbout(); }},
        OpenWindow{"ErrForm", "ErrForm",
                   [](SessionEndTest&, Application& app) {
                     app.mainWindow().findChild<QLineEdit*>("FileSize")->setText("abc");
                     app.mainWindow().findChild<QAction*>("Jikko_Menu")->trigger();
                   }}),
    zopteran::testing::RowName());

// A save that fails at the session's end is told in one line on standard
// error, naming the file and the reason; no window waits for an answer
// (the watchdog would fail the test on one).
TEST_F(SessionEndTest, FailedSaveIsToldOnStandardErrorInOneLine) {
  noUserFolder_ = true;  // nowhere else to save
  startWatched();
  ASSERT_TRUE(QFile::remove(iniPath()));
  ASSERT_TRUE(QDir().mkdir(iniPath()));
  ::testing::internal::CaptureStderr();
  Raise(SIGTERM);
  waitForTheEnd();
  const QString told = QString::fromLocal8Bit(::testing::internal::GetCapturedStderr());
  EXPECT_EQ(told.count('\n'), 1) << told.toStdString();
  EXPECT_TRUE(told.startsWith("zopteran: ")) << told.toStdString();
  EXPECT_TRUE(told.contains(iniPath() + ": ")) << told.toStdString();
  EXPECT_TRUE(told.contains(QString::fromUtf8("通常のファイルではありません。")) ||
              told.contains("not a regular file"))
      << told.toStdString();
  EXPECT_TRUE(QFileInfo(iniPath()).isDir());
}

// 終了 keeps its message window for a failed save; a signal that comes while
// that message waits puts it away, and the program ends.
TEST_F(SessionEndTest, SignalDuringTheQuitMenusFailureMessageEndsTheProgram) {
  noUserFolder_ = true;  // nowhere else to save
  startWatched();
  ASSERT_TRUE(QFile::remove(iniPath()));
  ASSERT_TRUE(QDir().mkdir(iniPath()));
  bool boxShown = false;
  ui::testing::AnswerNextModal([&](QWidget* modal) {
    boxShown = qobject_cast<QMessageBox*>(modal) != nullptr;
    Raise(SIGTERM);
  });
  main().findChild<QAction*>("Quit_Menu")->trigger();
  waitForTheEnd();
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// ---- the session manager's checkpoint -----------------------------------------

// As Qt hands a checkpoint (or the first half of the session's end) to the
// application: the session manager is the application's own child.
void CommitDataRequest() {
  auto* manager = qApp->findChild<QSessionManager*>();
  ASSERT_NE(manager, nullptr);
  emit qApp->commitDataRequest(*manager);
}

// What the windows hold is saved, and the program goes on.
TEST_F(SessionEndTest, CheckpointSavesTheMainWindowsValuesAndTheProgramGoesOn) {
  startWatched();
  mainField("FileSize")->setText("4321");
  ASSERT_NE(iniValue("RYOUKIN", "FileSize"), "4321");
  CommitDataRequest();
  EXPECT_EQ(iniValue("RYOUKIN", "FileSize"), "4321");
  EXPECT_EQ(quits_, 0);
  EXPECT_FALSE(app_->ended());
  EXPECT_TRUE(main().isVisible());
  EXPECT_TRUE(viewer_->calls.empty());
}

// While the settings window is open the file already holds what a save would
// write (saved as the window opened): a checkpoint then writes nothing, so a
// file changed meanwhile is left as it is.
TEST_F(SessionEndTest, CheckpointWhileTheSettingsWindowIsOpenWritesNothing) {
  startWatched();
  const QByteArray meanwhile = "; changed while the settings window was open\n";
  QByteArray afterCheckpoint;
  ui::testing::AnswerNextModal([&](QWidget* modal) {
    EXPECT_EQ(modal, &settei());
    settei().field("TeisokuHirumaRyoukin")->setText("99");
    writeIni(meanwhile);
    CommitDataRequest();
    afterCheckpoint = readIni();
    EXPECT_TRUE(settei().isVisible());
    QTest::mouseClick(modal->findChild<QPushButton*>("kakikomi"), Qt::LeftButton);
  });
  main().findChild<QAction*>("Settei_Menu")->trigger();
  EXPECT_EQ(afterCheckpoint, meanwhile);
  EXPECT_EQ(quits_, 0);
}

// A failed checkpoint is told in one line on standard error; no window waits
// for an answer (the watchdog would fail the test on one).
TEST_F(SessionEndTest, FailedCheckpointIsToldOnStandardErrorInOneLine) {
  noUserFolder_ = true;  // nowhere else to save
  startWatched();
  ASSERT_TRUE(QFile::remove(iniPath()));
  ASSERT_TRUE(QDir().mkdir(iniPath()));
  ::testing::internal::CaptureStderr();
  CommitDataRequest();
  const QString told = ProgramsLines(::testing::internal::GetCapturedStderr());
  const QStringList either = {
      "zopteran: 設定ファイルを保存できませんでした: " + iniPath() +
          ": 通常のファイルではありません。\n",
      "zopteran: could not save the settings file: " + iniPath() + ": not a regular file\n"};
  EXPECT_TRUE(either.contains(told)) << told.toStdString();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(QFileInfo(iniPath()).isDir());
  EXPECT_EQ(quits_, 0);
  EXPECT_FALSE(app_->ended());
}

// The lines themselves, in both languages of the terminal.
TEST(SessionEndReport, LinesNameTheFileAndTheReason) {
  settings::SaveReport save;
  save.path = "/home/u/ZOPTERAN.INI";
  save.outcome = {platform::FileProblem::DiskFull, 28};
  settings::LoadReport load;
  load.path = "/home/u/ZOPTERAN.INI";
  load.unreadable = true;
  load.outcome = {platform::FileProblem::NoPermission, 13};
  EXPECT_EQ(SaveFailureLine(save, TerminalLanguage::Japanese).toStdString(),
            std::string("zopteran: 設定ファイルを保存できませんでした: /home/u/ZOPTERAN.INI: "
                        "ディスクの空き容量が足りません。"));
  EXPECT_EQ(
      SaveFailureLine(save, TerminalLanguage::English).toStdString(),
      std::string(
          "zopteran: could not save the settings file: /home/u/ZOPTERAN.INI: the disk is full"));
  EXPECT_EQ(LoadFailureLine(load, TerminalLanguage::Japanese).toStdString(),
            std::string("zopteran: 設定ファイルを読み込めませんでした: /home/u/ZOPTERAN.INI: "
                        "読み取り権限がありません。"));
  EXPECT_EQ(LoadFailureLine(load, TerminalLanguage::English).toStdString(),
            std::string("zopteran: could not read the settings file: /home/u/ZOPTERAN.INI: no "
                        "permission to read"));
}

}  // namespace
}  // namespace zopteran::app::testing
