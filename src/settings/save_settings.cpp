#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/private_profile.h"
#include "settings/ini_value.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "settings/value_conversion.h"

namespace zopteran::settings {
namespace {

std::string StoredValue(const SettingsWindows& windows, const SettingsKey& k) {
  switch (k.kind) {
    case ValueKind::Text:
      return StoredIniText(windows.fieldText(k.key));
    case ValueKind::Option:
      return std::string(OptionText(windows.optionChosen(k.key)));
    case ValueKind::Position:
      return PositionText(k.key == "Top" ? windows.windowTop(k.window)
                                         : windows.windowLeft(k.window));
  }
  return {};
}

}  // namespace

SaveReport SaveSettings(const SettingsWindows& windows, const SettingsLocation& location) {
  SaveReport report;
  report.path = location.savePath();
  const std::string& path = report.path;
  // No folder known at all: nowhere the program may write.
  if (path.empty()) {
    report.outcome = {platform::FileProblem::NoPermission, 0};
    return report;
  }
  std::vector<platform::ProfileWrite> writes;
  writes.reserve(kSettingsKeys.size());
  for (const SettingsKey& k : kSettingsKeys) {
    writes.push_back({std::string(k.section), std::string(k.key), StoredValue(windows, k)});
  }
  // The user's configuration folder may not exist before the first save there.
  if (!platform::MakeFolders(platform::FolderOf(path))) {
    report.outcome = {platform::FileProblem::NoPermission, 0};
    return report;
  }
  report.outcome = platform::WriteProfileStrings(path, writes);
  report.ok = report.outcome.ok();
  return report;
}

}  // namespace zopteran::settings
