#include <cerrno>
#include <string>
#include <vector>

#include "platform/folders.h"
#include "platform/private_profile.h"
#include "settings/ini_value.h"
#include "settings/settings_file.h"
#include "settings/value_conversion.h"

namespace zopteran::settings {
namespace {

using calc::StoredValue;
using calc::ValueKind;

std::string IniTextFromStore(const ValueStore& store, const StoredValue& row) {
  switch (row.kind) {
    case ValueKind::Text:
      return IniTextFromValue(store.storedText(row.id));
    case ValueKind::Option:
      return std::string(OptionText(store.chosen(row.id)));
    case ValueKind::Position:
      return PositionText(store.twips(row.id));
    case ValueKind::Clock:
      break;
  }
  return {};
}

// The 44 writes one save makes, in the file's order.
std::vector<platform::ProfileWrite> SettingsWrites(const ValueStore& store) {
  std::vector<platform::ProfileWrite> writes;
  writes.reserve(calc::kStoredValueCount);
  for (const StoredValue& row : calc::kStoredValues) {
    if (!row.stored()) continue;
    const bool asRead = row.kind == ValueKind::Text && store.storesLoadedBytes(row.id);
    writes.push_back(
        {std::string(row.section()), std::string(row.key), IniTextFromStore(store, row), asRead});
  }
  return writes;
}

}  // namespace

SaveReport SaveSettings(const ValueStore& store, const SettingsLocation& location) {
  SaveReport report;
  report.path = location.savePath();
  const std::string& path = report.path;
  // No folder known at all: nowhere the program may write.
  if (path.empty()) {
    report.outcome = {platform::FileProblem::NoPermission, 0};
    return report;
  }
  // A value a read would not give back fails the save as a whole: leaving
  // it out would report a success while the file keeps the old value.
  for (const StoredValue& row : calc::kStoredValues) {
    if (row.stored() && row.kind == ValueKind::Text &&
        !IsStorableIniText(store.storedText(row.id))) {
      report.outcome = {platform::FileProblem::UnstorableValue, EINVAL};
      return report;
    }
  }
  const std::vector<platform::ProfileWrite> writes = SettingsWrites(store);
  // The user's configuration folder may not exist before the first save there.
  report.outcome = platform::MakeFolders(platform::FolderOf(path));
  if (!report.ok()) return report;
  report.outcome = platform::WriteProfileStrings(path, writes);
  return report;
}

}  // namespace zopteran::settings
