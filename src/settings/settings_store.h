#pragma once

#include <string>
#include <vector>

#include "settings/settings_windows.h"

namespace zopteran::settings {

// Where ZOPTERAN.INI is read and written. The program folder's file is used
// whenever that folder can hold it; otherwise the file lives in the user's
// configuration folder, and until it exists there a load reads the program
// folder's file, if any.
class SettingsLocation {
 public:
  SettingsLocation(std::string appFolder, std::string userConfigFolder);

  std::string loadPath() const;  // the file a load reads now
  std::string savePath() const;  // the file a save writes now

 private:
  std::string appFolder_;
  std::string userConfigFolder_;
};

struct LoadReport {
  bool created = false;     // the file was missing and a save created it
  bool unreadable = false;  // the file exists but could not be opened; nothing was read
  std::vector<std::string> skippedKeys;  // keys whose text could not be converted
};

// Reads the 44 keys into the windows, or creates the file from them when it is
// missing. A key whose value cannot be converted keeps what its control held.
LoadReport LoadSettings(SettingsWindows& windows, const SettingsLocation& location);

// Writes the 44 keys from the windows as one atomic replacement of the file.
// Returns false when the file could not be written; the old file then stands.
bool SaveSettings(const SettingsWindows& windows, const SettingsLocation& location);

// The program folder as the settings use it: `programFolder` without a
// trailing separator, and a drive root ("C:\") cut to its drive ("C:").
std::string ResolveAppFolder(const std::string& programFolder);

}  // namespace zopteran::settings
