#pragma once

#include <array>
#include <string_view>

#include "settings/settings_windows.h"

namespace zopteran::settings {

enum class ValueKind {
  Text,      // a text field's text, as it stands
  Option,    // one option button: "True" / "False"
  Position,  // the top or left edge of a window, in twips
};

struct SettingsKey {
  StoredWindow window;
  std::string_view section;
  std::string_view key;
  ValueKind kind;
  std::string_view defaultText;  // used in place of a missing key's value
};

inline constexpr std::string_view kSectionRyoukin = "RYOUKIN";
inline constexpr std::string_view kSectionSettei = "SETTEI";

// Every stored value, in the order in which the file is written and read.
extern const std::array<SettingsKey, 44> kSettingsKeys;

}  // namespace zopteran::settings
