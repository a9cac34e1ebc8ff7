#include <string>

#include "platform/file_io.h"
#include "settings/ini_value.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"
#include "settings/value_conversion.h"

namespace zopteran::settings {
namespace {

// Puts one stored text into its control. False when the text cannot be
// converted: the control then keeps what it held.
bool Apply(SettingsWindows& windows, const SettingsKey& k, const std::string& text) {
  switch (k.kind) {
    case ValueKind::Text:
      windows.setFieldText(k.key, text);
      return true;
    case ValueKind::Option: {
      const auto chosen = ToBoolean(text);
      if (!chosen) return false;
      windows.setOptionChosen(k.key, *chosen);
      return true;
    }
    case ValueKind::Position: {
      const auto twips = ToPosition(text);
      if (!twips) return false;
      if (k.key == "Top") {
        windows.setWindowTop(k.window, *twips);
      } else {
        windows.setWindowLeft(k.window, *twips);
      }
      return true;
    }
  }
  return false;
}

}  // namespace

LoadReport LoadSettings(SettingsWindows& windows, const SettingsLocation& location) {
  LoadReport report;
  // The file is read once, so that all 44 values come from the same version of it.
  report.path = location.loadPath();
  const platform::FileText file = platform::ReadFileText(report.path);
  if (file.status == platform::ReadStatus::Missing) {
    report.creation = SaveSettings(windows, location);
    report.created = report.creation->ok;
    return report;
  }
  if (file.status == platform::ReadStatus::Unreadable) {
    report.unreadable = true;
    report.outcome = file.outcome;
    return report;
  }
  const int readSize = kReadSize;
  for (const SettingsKey& k : kSettingsKeys) {
    const std::string text =
        ReadIniValueFromText(file.bytes, k.section, k.key, k.defaultText, readSize);
    // A value that cannot be converted must not end the load: the next save
    // would then write the design values over every later stored tariff.
    if (!Apply(windows, k, text)) {
      report.skippedKeys.push_back(std::string(k.section) + "." + std::string(k.key));
    }
  }
  return report;
}

}  // namespace zopteran::settings
