#include <string>
#include <utility>
#include <vector>

#include "platform/file_io.h"
#include "platform/private_profile.h"
#include "settings/ini_value.h"
#include "settings/settings_file.h"
#include "settings/value_conversion.h"

namespace zopteran::settings {
namespace {

using calc::StoredValue;
using calc::ValueKind;

// Puts one stored text into the store. False when the text cannot be
// converted: the store then keeps what it held.
bool Apply(ValueStore& store, const StoredValue& row, std::string text,
           const Utf8FromFileBytesFunction& utf8FromFileBytes) {
  switch (row.kind) {
    case ValueKind::Text: {
      std::string shown = utf8FromFileBytes ? utf8FromFileBytes(text) : text;
      store.setLoadedText(row.id, std::move(text), std::move(shown));
      return true;
    }
    case ValueKind::Option: {
      const auto chosen = ToBoolean(text);
      if (!chosen) return false;
      store.setChosen(row.id, *chosen);
      return true;
    }
    case ValueKind::Position: {
      const auto twips = ToPosition(text);
      if (!twips) return false;
      store.setTwips(row.id, *twips);
      return true;
    }
    case ValueKind::Clock:
      break;
  }
  return false;
}

}  // namespace

LoadReport LoadSettings(ValueStore& store, const SettingsLocation& location,
                        const Utf8FromFileBytesFunction& utf8FromFileBytes) {
  LoadReport report;
  // The file is read once, so that all 44 values come from the same version of it.
  report.path = location.loadPath();
  const platform::FileText file = platform::ReadFileText(report.path);
  if (file.status == platform::ReadStatus::Missing) {
    report.creation = SaveSettings(store, location);
    return report;
  }
  if (file.status == platform::ReadStatus::Unreadable) {
    report.unreadable = true;
    report.outcome = file.outcome;
    if (std::string save = location.savePath(); save != report.path)
      report.keptIn = std::move(save);
    return report;
  }
  // Its sections found once, not once for each key.
  std::vector<platform::ProfileName> names;
  for (const StoredValue& row : calc::kStoredValues) {
    if (row.stored()) names.push_back({row.section(), row.key});
  }
  const platform::ProfileIndex index(file.bytes, names);
  for (const StoredValue& row : calc::kStoredValues) {
    if (!row.stored()) continue;
    std::string text = ReadIniValue(index, row.section(), row.key, row.defaultText, kReadSize);
    // A value that cannot be converted must not end the load: the next save
    // would then write the design values over every later stored tariff.
    if (!Apply(store, row, std::move(text), utf8FromFileBytes)) {
      report.skippedKeys.push_back(std::string(row.section()) + "." + std::string(row.key));
    }
  }
  return report;
}

}  // namespace zopteran::settings
