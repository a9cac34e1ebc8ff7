#include "settings/settings_file.h"

namespace zopteran::settings {

std::string ResolveAppFolder(const std::string& programFolder) {
  // A drive root comes with its backslash ("C:\"); the settings keep only the
  // drive, so that joining the file name gives a single separator. Only a
  // backslash means that: on a system whose separator is "/" the root "/" is
  // a folder of its own, and cutting it to two characters would not do.
  if (!programFolder.empty() && programFolder.back() == '\\') return programFolder.substr(0, 2);
  std::string folder = programFolder;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

std::string FileInFolder(std::string_view folder, std::string_view name) {
  if (folder.empty()) return {};
  std::string path(folder);
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

}  // namespace zopteran::settings
