#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"
#include "platform/file_io.h"
#include "settings/settings_file.h"

class QWidget;

namespace zopteran::app {

// A settings file's path as the messages name it, in the file system's
// encoding.
QString SettingsFileName(const std::string& path);

// Why the settings file could not be read (`writing` false) or saved: one
// of a few fixed texts, in Japanese as the message window gives it or in
// English for a terminal that is not Japanese, or the system's text of the
// error for any other cause.
QString SettingsFileReason(const platform::FileOutcome& outcome, bool writing,
                           TerminalLanguage language = TerminalLanguage::Japanese);

QString SaveFailureMessage(const settings::SaveReport& report);
QString LoadFailureMessage(const settings::LoadReport& report);

// The message window for the settings file: a warning with the button
// 了解 (Enter and Esc press it too), titled ゾプテラン, modal over `parent`;
// returns after 了解.
void ShowSettingsFileMessage(QWidget* parent, const QString& text);

// Tells the user when the settings file could not be read or saved. A save
// that fails as the one just before it did (same file, same reason) says
// nothing more, so that 設定 and 記憶 on a full disk bring one message, not
// two; a forced report (the save at exit, the user's last chance) is always
// told. Until release() the messages wait, so that the start-up can show its
// main window first.
class SettingsFileNotice {
 public:
  explicit SettingsFileNotice(std::function<void(const QString&)> show);

  void saved(const settings::SaveReport& report, bool forced = false);
  void loaded(const settings::LoadReport& report);
  // Shows the messages held back so far, and every later one at once.
  void release();

 private:
  using Failure = std::pair<std::string, platform::FileOutcome>;
  void tell(const QString& text);

  std::function<void(const QString&)> show_;
  std::optional<Failure> lastSaveFailure_;
  std::optional<Failure> lastLoadFailure_;
  bool held_ = true;
  std::vector<QString> waiting_;
};

}  // namespace zopteran::app
