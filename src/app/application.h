#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "app/settings_file_notice.h"
#include "settings/settings_file.h"
#include "settings/value_store.h"

class QWidget;

namespace zopteran::ui {
class AboutWindow;
class DayViewAccess;
class HelpViewer;
class MainWindow;
class SetteiWindow;
}  // namespace zopteran::ui

namespace zopteran::app {

// Where the settings of the program in `programFolder` live: the file beside
// it, or the user's own (SettingsLocation's rules).
settings::SettingsLocation SettingsLocationOf(const std::string& programFolder,
                                              const std::string& userConfigFolder);

// The whole program between start and end: the values, the windows that show
// them, where the settings live, and the help access. Each flow the user can
// start runs here from its first step to its last; the windows only say what
// the user did. The folders come in from outside so that a test can run the
// program in a temporary folder; only main() asks the system for them.
class Application : public QObject {
  Q_OBJECT

 public:
  Application(const std::string& programFolder, const std::string& userConfigFolder,
              ui::HelpViewer& helpViewer);
  ~Application() override;

  // The start-up: settings loaded (the file created when missing), the
  // clock labels set to the present time, the first calculation, then the
  // main window shown. The settings window is made at its first showing.
  void start();
  // One calculation on the main window's inputs and the kept tariffs, shown
  // in the main window and the day view.
  void calculate();
  // 設定: the settings saved, the settings window shown modally, then a
  // calculation with what it left.
  void settingsCommand();
  // 記憶 (or Enter in a settings field): the edits kept and saved, the
  // settings window hidden.
  void keepSettings();
  // 中止: the edits dropped by reading the file back, saved, the settings
  // window hidden.
  void discardSettings();
  // The shutdown, from the close box and 終了 alike: the help viewer is told
  // to close, the settings are saved, and the program ends.
  void shutdown();
  // The same shutdown when the desktop session ends (a termination signal,
  // the session manager's end), which nothing may hold: an open settings
  // window's edits are dropped as 中止 drops them, every modal window is put
  // away, and a failed save is told on standard error instead of a window.
  void endSession();
  // From here on SIGTERM, SIGHUP and SIGINT run endSession() in the event
  // loop, and so do the session manager's requests to commit and to end.
  void endWithTheSession();
  bool ended() const { return ended_; }

  // How the program ends once the shutdown has saved; QCoreApplication::exit
  // unless replaced (tests have no event loop to leave).
  void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }

  const QString& helpFile() const { return helpFile_; }
  const settings::SettingsLocation& location() const { return location_; }
  ui::MainWindow& mainWindow() const { return *main_; }
  // nullptr until the settings window is first shown.
  ui::SetteiWindow* setteiWindow() const { return settei_; }

  void openHelp(int context);
  void showAbout();

 protected:
  // F1 anywhere, modal windows included: the help topic of the focused control.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void collectValues();
  void showValues();
  void showSettingsValues();
  void keepInReach();
  void loadSettings();
  void saveSettings();
  ui::SetteiWindow& settingsWindow();
  enum class FailureTold { InWindow, OnStandardError };
  void endProgram(FailureTold told);
  settings::LoadReport reloadDroppingEdits();
  void commitSessionData();

  std::string appFolder_;
  QString helpFile_;
  settings::SettingsLocation location_;
  ui::HelpViewer& help_;
  settings::ValueStore store_;
  std::unique_ptr<ui::MainWindow> main_;
  ui::SetteiWindow* settei_ = nullptr;    // child of the main window, made at its first showing
  ui::AboutWindow* about_ = nullptr;      // made at the first このソフトについて
  ui::DayViewAccess* dayView_ = nullptr;  // child of the main window
  std::function<void()> quit_;
  SettingsFileNotice fileNotice_;
  bool ended_ = false;
};

// The help context of the focused control: the first "helpContext" found
// walking up from `focus`, or 0 when none carries one.
int HelpContextOf(const QWidget* focus);

}  // namespace zopteran::app
