#pragma once

#include <string>
#include <string_view>

namespace zopteran::settings {

// The two windows whose values the settings file keeps.
enum class StoredWindow {
  Ryoukin,  // main window, section RYOUKIN
  Settei,   // settings window, section SETTEI
};

// How the load and save reach the windows. The controls are the only store
// of the values while the program runs; this is the one door to them.
// Controls are named by their settings key ("FileSize", "UnitOption(0)"),
// which is unique across both windows; window edges are in twips.
class SettingsWindows {
 public:
  virtual ~SettingsWindows() = default;

  virtual std::string fieldText(std::string_view key) const = 0;
  virtual void setFieldText(std::string_view key, const std::string& text) = 0;

  virtual bool optionChosen(std::string_view key) const = 0;
  // Choosing a button clears the other of its pair; clearing it leaves the
  // other as it is, so a pair can end with neither chosen.
  virtual void setOptionChosen(std::string_view key, bool chosen) = 0;

  virtual float windowTop(StoredWindow window) const = 0;
  virtual float windowLeft(StoredWindow window) const = 0;
  virtual void setWindowTop(StoredWindow window, float twips) = 0;
  virtual void setWindowLeft(StoredWindow window, float twips) = 0;
};

}  // namespace zopteran::settings
