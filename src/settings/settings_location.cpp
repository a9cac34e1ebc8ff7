#include <utility>

#include "platform/folders.h"
#include "settings/settings_store.h"

namespace zopteran::settings {
namespace {

// The program folder keeps the file when the file there may be written, or
// when the folder can take a new one. Otherwise every save would be lost.
bool ProgramFolderUsable(const std::string& appFolder, const std::string& programFile) {
  if (appFolder.empty()) return false;
  return platform::FileIsWritable(programFile) || platform::FolderCanHoldWritableFile(appFolder);
}

}  // namespace

SettingsLocation::SettingsLocation(std::string appFolder, std::string userConfigFolder)
    : appFolder_(std::move(appFolder)), userConfigFolder_(std::move(userConfigFolder)) {}

std::string SettingsLocation::savePath() const {
  const std::string programFile = FileInFolder(appFolder_, kSettingsFileName);
  if (ProgramFolderUsable(appFolder_, programFile)) return programFile;
  return FileInFolder(userConfigFolder_, kSettingsFileName);
}

std::string SettingsLocation::loadPath() const {
  const std::string programFile = FileInFolder(appFolder_, kSettingsFileName);
  if (ProgramFolderUsable(appFolder_, programFile)) return programFile;
  const std::string userFile = FileInFolder(userConfigFolder_, kSettingsFileName);
  // Until the first save has made the user's own file, the program folder's
  // file, if there is one, still holds the settings.
  if (!programFile.empty() && !platform::FileExists(userFile) &&
      platform::FileExists(programFile)) {
    return programFile;
  }
  return userFile;
}

}  // namespace zopteran::settings
