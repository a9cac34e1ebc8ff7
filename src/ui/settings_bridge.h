#pragma once

#include <QString>
#include <functional>
#include <map>
#include <string>

#include "settings/settings_windows.h"

class QWidget;

namespace zopteran::ui {

// The settings load and save reach the controls of the main window and the
// settings window through this: each key names the control of the same
// objectName in either window, and the window edges are screen twips of the
// outer frame.
class SettingsBridge : public settings::SettingsWindows {
 public:
  SettingsBridge(QWidget& ryoukin, QWidget& settei);

  // A field's text as UTF-8, or the bytes it was loaded from while it still
  // shows what they were loaded as.
  std::string fieldText(std::string_view key) const override;
  // Stored bytes into a field: decoded as UTF-8, or as code page 932 when
  // they are not valid UTF-8.
  void setFieldText(std::string_view key, const std::string& text) override;

  bool optionChosen(std::string_view key) const override;
  void setOptionChosen(std::string_view key, bool chosen) override;

  float windowTop(settings::StoredWindow window) const override;
  float windowLeft(settings::StoredWindow window) const override;
  void setWindowTop(settings::StoredWindow window, float twips) override;
  void setWindowLeft(settings::StoredWindow window, float twips) override;

 private:
  template <typename T>
  T* find(std::string_view key) const;
  QWidget& window(settings::StoredWindow window) const;

  QWidget& ryoukin_;
  QWidget& settei_;

  // What each field got from the last load: the stored bytes and the text
  // they were shown as. A field whose text is still that text saves the
  // bytes, so a value in another encoding survives a save unedited.
  struct LoadedText {
    std::string bytes;
    QString shown;
  };
  std::map<std::string, LoadedText, std::less<>> loaded_;
};

// A window edge in screen twips as a pixel position. Edges that no window
// could take (beyond what Qt can place, or not a number) are brought to the
// nearest position it can.
int EdgePixels(float twips);

}  // namespace zopteran::ui
