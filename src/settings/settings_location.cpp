#include <utility>

#include "platform/folders.h"
#include "settings/settings_store.h"

namespace zopteran::settings {
namespace {

// Written by the install step (packaging/CMakeLists.txt) into the installed
// program folder, holding that folder's path.
constexpr std::string_view kInstalledMarkerName = "installed-folder";

// A copied folder carries the marker of the folder it came from, which names
// another folder, and so is a portable program again.
bool IsInstalledProgramFolder(const std::string& appFolder) {
  return platform::FileNamesFolder(FileInFolder(appFolder, kInstalledMarkerName), appFolder);
}

}  // namespace

SettingsLocation::SettingsLocation(std::string appFolder, std::string userConfigFolder)
    : programFolder_(std::move(appFolder)), userConfigFolder_(std::move(userConfigFolder)) {
  if (IsInstalledProgramFolder(programFolder_)) programFolder_.clear();
}

std::string SettingsLocation::loadPath() const {
  return settingsFile();
}

std::string SettingsLocation::savePath() const {
  return settingsFile();
}

std::string SettingsLocation::settingsFile() const {
  const std::string programFile = FileInFolder(programFolder_, kSettingsFileName);
  const std::string userFile = FileInFolder(userConfigFolder_, kSettingsFileName);
  // An existing file is kept even where it cannot be written: a save then
  // fails visibly instead of starting a second file that this one would hide.
  if (!programFile.empty() && platform::FileExists(programFile)) return programFile;
  if (!userFile.empty() && platform::FileExists(userFile)) return userFile;
  if (!programFile.empty() && platform::FolderCanHoldWritableFile(programFolder_))
    return programFile;
  return userFile;
}

}  // namespace zopteran::settings
