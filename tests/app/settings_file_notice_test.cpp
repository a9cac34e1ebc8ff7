#include "app/settings_file_notice.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <cerrno>
#include <clocale>
#include <filesystem>
#include <ostream>
#include <string>

#include "app_test_support.h"
#include "row_name.h"

namespace zopteran::app::testing {
namespace {

using platform::FileOutcome;
using platform::FileProblem;

struct ReasonRow {
  const char* name;
  FileOutcome outcome;
  const char* saving;   // the reason line of a failed save
  const char* reading;  // and of a failed load
};
using zopteran::testing::PrintTo;

class Reasons : public ::testing::TestWithParam<ReasonRow> {};

TEST_P(Reasons, NameTheFileAndTheReason) {
  const ReasonRow& row = GetParam();
  const settings::SaveReport save{"/opt/ゾプテラン/ZOPTERAN.INI", row.outcome};
  EXPECT_EQ(SaveFailureMessage(save),
            QString::fromUtf8("設定ファイルを保存できませんでした。\n/opt/ゾプテラン/ZOPTERAN.INI\n"
                              "理由: %1\nファイルは書き換えていません。")
                .arg(QString::fromUtf8(row.saving)));

  settings::LoadReport load;
  load.path = "/opt/ゾプテラン/ZOPTERAN.INI";
  load.unreadable = true;
  load.outcome = row.outcome;
  EXPECT_EQ(LoadFailureMessage(load),
            QString::fromUtf8("設定ファイルを読み込めませんでした。\n/opt/ゾプテラン/ZOPTERAN.INI\n"
                              "理由: %1\n初期値で起動します。このファイルは変更しません。")
                .arg(QString::fromUtf8(row.reading)));

  // A file that gives way to the user's: the message names where the
  // settings are kept from now on.
  load.keptIn = "/home/ユーザー/.config/zopteran/ZOPTERAN.INI";
  EXPECT_EQ(LoadFailureMessage(load),
            QString::fromUtf8("設定ファイルを読み込めませんでした。\n/opt/ゾプテラン/ZOPTERAN.INI\n"
                              "理由: %1\n初期値で起動します。このファイルは変更しません。\n"
                              "設定は次のファイルに保存します。\n"
                              "/home/ユーザー/.config/zopteran/ZOPTERAN.INI")
                .arg(QString::fromUtf8(row.reading)));
}

INSTANTIATE_TEST_SUITE_P(Rows, Reasons,
                         ::testing::Values(ReasonRow{"DiskFull",
                                                     {FileProblem::DiskFull, ENOSPC},
                                                     "ディスクの空き容量が足りません。",
                                                     "ディスクの空き容量が足りません。"},
                                           ReasonRow{"NoPermission",
                                                     {FileProblem::NoPermission, EACCES},
                                                     "書き込み権限がありません。",
                                                     "読み取り権限がありません。"},
                                           ReasonRow{"ReadOnlyFile",
                                                     {FileProblem::ReadOnlyFile, EROFS},
                                                     "読み取り専用のファイルです。",
                                                     "読み取り専用のファイルです。"},
                                           ReasonRow{"SizeLimit",
                                                     {FileProblem::SizeLimit, EFBIG},
                                                     "ファイルサイズの上限を超えています。",
                                                     "ファイルサイズの上限を超えています。"},
                                           ReasonRow{"NotRegularFile",
                                                     {FileProblem::NotRegularFile, 0},
                                                     "通常のファイルではありません。",
                                                     "通常のファイルではありません。"},
                                           ReasonRow{
                                               "UnstorableValue",
                                               {FileProblem::UnstorableValue, EINVAL},
                                               "改行などの制御文字を含む値は保存できません。",
                                               "改行などの制御文字を含む値は保存できません。"},
                                           ReasonRow{"UnencodableValue",
                                                     {FileProblem::UnencodableValue, EILSEQ},
                                                     "この設定ファイルの文字コード（シフトJIS）"
                                                     "で表せない文字を含む値があります。",
                                                     "この設定ファイルの文字コード（シフトJIS）"
                                                     "で表せない文字を含む値があります。"},
                                           ReasonRow{"OtherWithoutNumber",
                                                     {FileProblem::Other, 0},
                                                     "原因不明のエラーです。",
                                                     "原因不明のエラーです。"}),
                         zopteran::testing::RowName());

// The system's words in the C locale, whatever language the run's own is.
TEST(Reasons, AnyOtherCauseInTheSystemsWords) {
  const std::string messages = std::setlocale(LC_MESSAGES, nullptr);
  ASSERT_NE(std::setlocale(LC_MESSAGES, "C"), nullptr);
  const QString reason = SettingsFileReason({FileProblem::Other, EIO}, true);
  std::setlocale(LC_MESSAGES, messages.c_str());
  EXPECT_EQ(reason, "Input/output error");
}

// The notice alone, with a recorder for a message window.
class Notice : public ::testing::Test {
 protected:
  Notice() : notice([this](const QString& text) { shown.push_back(text); }) {}

  static settings::SaveReport Failed(const char* path, FileProblem problem) {
    return {path, {problem, 0}};
  }
  static settings::SaveReport Saved(const char* path) { return {path, {}}; }

  std::vector<QString> shown;
  SettingsFileNotice notice;
};

TEST_F(Notice, WaitsForReleaseThenTellsEachFailureOnce) {
  notice.saved(Failed("/a", FileProblem::DiskFull));
  EXPECT_TRUE(shown.empty()) << "told before the start-up released it";
  notice.release();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].contains("/a"));

  // Rows of: the save, whether it forces its message, messages told by then.
  const struct {
    settings::SaveReport report;
    bool forced;
    std::size_t told;
  } rows[] = {
      {Failed("/a", FileProblem::DiskFull), false, 1},   // 記憶 after 設定: the same again
      {Failed("/a", FileProblem::DiskFull), true, 2},    // at exit: always told
      {Failed("/a", FileProblem::SizeLimit), false, 3},  // another reason
      {Failed("/b", FileProblem::SizeLimit), false, 4},  // another file
      {Saved("/b"), false, 4},                           //
      {Failed("/b", FileProblem::SizeLimit), false, 5},  // fails anew after a good save
      {Failed("/b", FileProblem::SizeLimit), false, 5},  //
  };
  for (const auto& row : rows) {
    notice.saved(row.report, row.forced);
    EXPECT_EQ(shown.size(), row.told) << row.report.path;
  }
}

TEST_F(Notice, LoadTellsAnUnreadableFileAndAFailedCreation) {
  notice.release();
  settings::LoadReport unreadable;
  unreadable.path = "/a";
  unreadable.unreadable = true;
  unreadable.outcome = {FileProblem::NotRegularFile, 0};
  notice.loaded(unreadable);
  notice.loaded(unreadable);  // 中止 reads it again: not told again
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].startsWith(QString::fromUtf8("設定ファイルを読み込めませんでした。")));

  settings::LoadReport created;
  created.path = "/b";
  created.creation = Failed("/b", FileProblem::NoPermission);
  notice.loaded(created);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[1].startsWith(QString::fromUtf8("設定ファイルを保存できませんでした。")));
  notice.loaded(settings::LoadReport{});
  EXPECT_EQ(shown.size(), 2u);
}

// The whole program with something at ZOPTERAN.INI that is no regular file.
class OddSettingsFile : public AppTest {
 protected:
  // Answers the next settings-file message: checks what it says and that it
  // stands over the main window, then presses 了解. `then` runs after.
  // `rest` are the lines after the reason.
  void expectMessage(const char* firstLine, const QStringList& rest) {
    ui::testing::AnswerNextModal([this, firstLine, rest](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr) << modal->objectName().toStdString();
      EXPECT_EQ(box->windowTitle(), QString::fromUtf8("ゾプテラン"));
      EXPECT_EQ(box->icon(), QMessageBox::Warning);
      // One button, the program's own 了解, for Enter and Esc too.
      const QList<QAbstractButton*> buttons = box->buttons();
      ASSERT_EQ(buttons.size(), 1);
      EXPECT_EQ(buttons[0]->text(), QString::fromUtf8("了解"));
      EXPECT_TRUE(buttons[0]->isVisible());
      EXPECT_EQ(box->defaultButton(), buttons[0]);
      EXPECT_EQ(box->escapeButton(), buttons[0]);
      EXPECT_EQ(box->parentWidget(), &main());
      EXPECT_TRUE(main().isVisible()) << "told before the main window was shown";
      const QStringList lines = box->text().split('\n');
      ASSERT_GE(lines.size(), 3);
      EXPECT_EQ(lines[0], QString::fromUtf8(firstLine));
      EXPECT_EQ(lines[1], iniPath());
      EXPECT_EQ(lines[2], QString::fromUtf8("理由: 通常のファイルではありません。"));
      EXPECT_EQ(lines.mid(3), rest);
      ++messages_;
      buttons[0]->click();
    });
  }

  QString userIni() const { return userFolder() + "/ZOPTERAN.INI"; }

  // As startApp(), but with a help viewer that records no settings file:
  // its read of a FIFO would wait for a writer.
  void start() {
    app_.reset();
    viewer_ = std::make_unique<RecordingViewer>(folder() + "/not-the-settings-file");
    app_ = std::make_unique<Application>(programFolder().toStdString(), userFolder().toStdString(),
                                         *viewer_);
    app_->setQuit([this] { ++quits_; });
    app_->mainWindow().setClock([] { return QTime(0, 0); });
    app_->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
    QApplication::setActiveWindow(&main());
  }

  // Start, 設定 and 記憶, exit: the start-up tells that the file cannot be
  // read and where the settings are kept instead; the saves go there and
  // say nothing, and the next start reads what they kept.
  void runThrough() {
    expectMessage("設定ファイルを読み込めませんでした。",
                  {QString::fromUtf8("初期値で起動します。このファイルは変更しません。"),
                   QString::fromUtf8("設定は次のファイルに保存します。"), userIni()});
    start();
    EXPECT_EQ(messages_, 1);

    inSettingsWindow([](ui::SetteiWindow& settei) {
      EXPECT_EQ(settei.field("TeisokuHirumaRyoukin")->text(), "10") << "design values";
      settei.field("TeisokuHirumaRyoukin")->setText("12");
    });
    mainField("FileSize")->setText("4321");
    main().findChild<QAction*>("Quit_Menu")->trigger();
    EXPECT_EQ(messages_, 1) << "a save was told";
    EXPECT_EQ(quits_, 1);
    EXPECT_EQ(UserIniValue("SETTEI", "TeisokuHirumaRyoukin"), "12");
    EXPECT_EQ(UserIniValue("RYOUKIN", "FileSize"), "4321");

    // The next start reads the user's file, and says nothing.
    start();
    EXPECT_EQ(messages_, 1);
    EXPECT_EQ(mainField("FileSize")->text(), "4321");
  }

  QByteArray UserIniValue(const char* section, const char* key) const {
    QFile file(userIni());
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = file.readAll();
    const qsizetype start = text.indexOf(QByteArray("[") + section + "]");
    if (start < 0) return {};
    const QByteArray wanted = QByteArray("\n") + key + "=";
    const qsizetype at = text.indexOf(wanted, start);
    if (at < 0) return {};
    const qsizetype from = at + wanted.size();
    return text.mid(from, text.indexOf('\n', from) - from).trimmed();
  }

  int messages_ = 0;
};

TEST_F(OddSettingsFile, FifoIsToldAndStaysAFifo) {
  ASSERT_EQ(::mkfifo(iniPath().toLocal8Bit().constData(), 0644), 0);
  runThrough();
  EXPECT_EQ(std::filesystem::symlink_status(iniPath().toStdString()).type(),
            std::filesystem::file_type::fifo);
}

TEST_F(OddSettingsFile, FolderIsToldAndStaysAFolder) {
  ASSERT_TRUE(QDir().mkdir(iniPath()));
  runThrough();
  EXPECT_TRUE(QFileInfo(iniPath()).isDir());
  EXPECT_TRUE(QDir(iniPath()).isEmpty());
}

// A dangling link: the first start creates the file it names, keeps the link,
// and the next start reads what the last one saved.
TEST_F(AppTest, DanglingLinkAsSettingsFileGetsItsTargetCreated) {
  ASSERT_TRUE(QDir().mkdir(folder() + "/elsewhere"));
  ASSERT_EQ(::symlink("elsewhere/real.ini", iniPath().toLocal8Bit().constData()), 0);
  startApp();
  mainField("FileSize")->setText("4321");
  main().findChild<QAction*>("Quit_Menu")->trigger();
  EXPECT_TRUE(QFileInfo(iniPath()).isSymLink());
  EXPECT_EQ(iniValue("RYOUKIN", "FileSize"), "4321");
  EXPECT_TRUE(QFileInfo(folder() + "/elsewhere/real.ini").isFile());
}

}  // namespace
}  // namespace zopteran::app::testing
