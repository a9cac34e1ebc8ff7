#pragma once

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "app/application.h"
#include "ui/help/help_viewer.h"
#include "ui/windows/main_window.h"
#include "ui/windows/settei_window.h"
#include "ui_fixture.h"

namespace zopteran::app::testing {

enum class HelpRequest { kShowTopic, kClose };

struct HelpCall {
  HelpRequest request;
  QWidget* owner;  // the topic's owner; nullptr for kClose
  QString helpFile;
  int topic;
  QByteArray settingsFileThen;  // what the settings file held at the call
};

class RecordingViewer : public ui::HelpViewer {
 public:
  explicit RecordingViewer(QString settingsFile) : settingsFile_(std::move(settingsFile)) {}
  void showTopic(QWidget* owner, const QString& helpFile, int topic) override {
    record({HelpRequest::kShowTopic, owner, helpFile, topic, {}});
  }
  void close() override { record({HelpRequest::kClose, nullptr, {}, 0, {}}); }
  std::vector<HelpCall> calls;

 private:
  void record(HelpCall call) {
    QFile file(settingsFile_);
    if (file.open(QIODevice::ReadOnly)) call.settingsFileThen = file.readAll();
    calls.push_back(std::move(call));
  }

  QString settingsFile_;
};

// The whole program in a temporary program folder, with a help viewer that
// records its calls and an end that is only counted.
class AppTest : public ui::testing::UiTest {
 protected:
  QString programFolder() const { return programFolder_.isEmpty() ? folder() : programFolder_; }
  QString iniPath() const { return programFolder() + "/ZOPTERAN.INI"; }
  // The user's configuration folder, where settings go that the program
  // folder cannot keep.
  QString userFolder() const { return folder() + "/config"; }

  void writeIni(const QByteArray& text) {
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  QByteArray readIni() const {
    QFile file(iniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // The value of `key` in `section` of the settings file, or a null array.
  QByteArray iniValue(const QByteArray& section, const QByteArray& key) const {
    QByteArray current;
    for (const QByteArray& raw : readIni().split('\n')) {
      const QByteArray line = raw.trimmed();
      if (line.startsWith('[')) {
        current = line.mid(1, line.size() - 2);
      } else if (current == section && line.startsWith(key + "=")) {
        return line.mid(key.size() + 1);
      }
    }
    return {};
  }

  void makeApp() {
    viewer_ = std::make_unique<RecordingViewer>(iniPath());
    app_.reset();
    app_ = std::make_unique<Application>(programFolder().toStdString(),
                                         noUserFolder_ ? "" : userFolder().toStdString(), *viewer_);
    app_->setQuit([this] { ++quits_; });
    // Midnight, the clock labels' initial reading: a tick of Timer1 cannot
    // move the time of a calculation with 現  在 chosen.
    app_->mainWindow().setClock([] { return QTime(0, 0); });
  }

  void startApp() {
    makeApp();
    app_->start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main()));
    QApplication::setActiveWindow(&main());
  }

  ui::MainWindow& main() const { return app_->mainWindow(); }
  // The settings window, made at the first 設定.
  ui::SetteiWindow& settei() const {
    EXPECT_NE(app_->setteiWindow(), nullptr) << "the settings window was never shown";
    return *app_->setteiWindow();
  }
  // 設定: `inside` runs in the open settings window, then `button` is clicked.
  void inSettingsWindow(const std::function<void(ui::SetteiWindow&)>& inside,
                        const char* button = "kakikomi") {
    ui::testing::AnswerNextModal([&](QWidget* modal) {
      inside(settei());
      QTest::mouseClick(modal->findChild<QPushButton*>(button), Qt::LeftButton);
    });
    main().findChild<QAction*>("Settei_Menu")->trigger();
  }

  QString result(const char* label) const {
    return main().findChild<QLabel*>(QString::fromUtf8(label))->text();
  }
  QLineEdit* mainField(const char* name) const {
    return main().findChild<QLineEdit*>(QString::fromUtf8(name));
  }

  std::unique_ptr<RecordingViewer> viewer_;
  std::unique_ptr<Application> app_;
  int quits_ = 0;
  QString programFolder_;  // the temporary folder unless a test picks another
  // No user's folder known: the program folder's file is the only one, and a
  // save that cannot write it fails.
  bool noUserFolder_ = false;
};

}  // namespace zopteran::app::testing
