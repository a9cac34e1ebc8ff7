#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"
#include "settings/value_store.h"

namespace zopteran::settings {

// Where ZOPTERAN.INI is read and written: the program folder's file or the
// user's own in the configuration folder, found anew for every load and save.
//  1. The program folder's file, when it exists, may be written and can be
//     read.
//  2. Otherwise the user's file, when it exists.
//  3. Otherwise a program folder's file that may not be written (a read-only
//     copy, a folder or file of another user) is read, and a save goes to
//     the user's file, which from then on is the one in use: the settings
//     the user changes survive, and the file they started from stays as it
//     was. So with one that cannot be read (beyond the size a load reads,
//     no regular file, no read permission): the load tells so, and the
//     saves go to the user's file without failing on it.
//  4. Otherwise, with no file anywhere, a new file in the program folder when
//     the folder can hold a writable file, else in the configuration folder.
// Where no configuration folder is known, the program folder's file is the
// only one (a save that cannot write it fails and says so).
// An installed program keeps no settings in its program folder, whatever is
// there and whoever runs it: the folder belongs to the package manager, and
// root could write into it. The install step marks the folder with a file
// naming its own path; a copy of the folder names another folder and is a
// program of its own again, as is a program run from its build folder.
class SettingsLocation {
 public:
  SettingsLocation(std::string appFolder, std::string userConfigFolder);

  std::string loadPath() const;  // the file a load reads now
  // The file a save writes now: the one a load reads, but for rule 3, and
  // the one the next load reads once the save succeeded.
  std::string savePath() const;

 private:
  std::string settingsFile(bool forSave) const;

  std::string programFolder_;  // empty when settings may not live there
  std::string userConfigFolder_;
};

inline constexpr std::string_view kSettingsFileName = "ZOPTERAN.INI";

// How one save went: the file it wrote (or tried to) and, when it could not,
// why. A failed save leaves the old file as it was.
struct SaveReport {
  std::string path;
  platform::FileOutcome outcome;  // None when the file was written

  bool ok() const { return outcome.ok(); }
  explicit operator bool() const { return ok(); }
};

struct LoadReport {
  std::string path;               // the file the load read, or tried to
  bool unreadable = false;        // the file exists but could not be read; nothing was read
  platform::FileOutcome outcome;  // why, when unreadable
  // When unreadable: the file the saves go to instead, or empty when they
  // go to the same one.
  std::string keptIn;
  // The save that was to create the missing file, when one ran.
  std::optional<SaveReport> creation;
  // The file was missing and that save created it.
  bool created() const { return creation && creation->ok(); }
  // Keys whose text could not be converted, as "SECTION.Key" ("RYOUKIN.Top"),
  // since Top and Left occur in both sections.
  std::vector<std::string> skippedKeys;
};

// The text a field shows (UTF-8) for the bytes the file holds for a text.
// The windows decide how bytes that are not UTF-8 are shown
// (ui::Utf8FromFileBytes); without one the bytes are taken as they are.
using Utf8FromFileBytesFunction = std::function<std::string(const std::string& bytes)>;

// Reads the 44 keys into the store, or creates the file from it when it is
// missing. A key whose value cannot be converted keeps what the store held.
LoadReport LoadSettings(ValueStore& store, const SettingsLocation& location,
                        const Utf8FromFileBytesFunction& utf8FromFileBytes = {});

// Writes the 44 keys from the store as one atomic replacement of the file.
// When the file could not be written, the old file stands and the report
// says why; a text that the file cannot give back (IsStorableIniText) is
// such a cause, and no value is written then.
SaveReport SaveSettings(const ValueStore& store, const SettingsLocation& location);

// The program folder as the settings use it: `programFolder` without a
// trailing separator, and a drive root ("C:\") cut to its drive ("C:"). The
// root folder "/" stays "/", since without its separator it would name no
// folder at all; an empty text (folder unknown) stays empty.
std::string ResolveAppFolder(const std::string& programFolder);

// `name` in `folder`, joined by one separator ("/" + name for the root).
// Empty when the folder is unknown (empty).
std::string FileInFolder(std::string_view folder, std::string_view name);

}  // namespace zopteran::settings
