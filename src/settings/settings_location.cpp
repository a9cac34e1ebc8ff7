#include <utility>

#include "platform/folders.h"
#include "settings/settings_file.h"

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

bool Exists(const std::string& file) {
  return !file.empty() && platform::FileExists(file);
}

}  // namespace

SettingsLocation::SettingsLocation(std::string appFolder, std::string userConfigFolder)
    : programFolder_(std::move(appFolder)), userConfigFolder_(std::move(userConfigFolder)) {
  if (IsInstalledProgramFolder(programFolder_)) programFolder_.clear();
}

std::string SettingsLocation::loadPath() const {
  return settingsFile(false);
}

std::string SettingsLocation::savePath() const {
  return settingsFile(true);
}

std::string SettingsLocation::settingsFile(bool forSave) const {
  const std::string programFile = FileInFolder(programFolder_, kSettingsFileName);
  const std::string userFile = FileInFolder(userConfigFolder_, kSettingsFileName);
  const bool programFileExists = Exists(programFile);
  if (programFileExists && platform::FileCanBeWritten(programFile) &&
      platform::FileCanBeRead(programFile)) {
    return programFile;
  }
  if (Exists(userFile)) return userFile;
  // A file the user cannot change, or that a load cannot read, is read (or
  // tried) until the first save has given the user a file of their own, in
  // the one place left.
  if (programFileExists) return forSave && !userFile.empty() ? userFile : programFile;
  if (userFile.empty() || platform::FolderCanHoldWritableFile(programFolder_)) return programFile;
  return userFile;
}

}  // namespace zopteran::settings
