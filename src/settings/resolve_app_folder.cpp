#include "settings/settings_store.h"

namespace zopteran::settings {

std::string ResolveAppFolder(const std::string& programFolder) {
  // A drive root comes with its separator ("C:\"); the settings keep only the
  // drive, so that joining "\ZOPTERAN.INI" gives a single separator.
  if (!programFolder.empty() && (programFolder.back() == '\\' || programFolder.back() == '/')) {
    return programFolder.substr(0, 2);
  }
  return programFolder;
}

}  // namespace zopteran::settings
