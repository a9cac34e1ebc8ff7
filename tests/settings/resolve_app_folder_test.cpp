#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "row_name.h"
#include "settings/settings_file.h"

namespace zopteran::settings {
namespace {

struct FolderCase {
  const char* name;
  std::string programFolder;
  std::string appFolder;
  std::string settingsFile;
};
using zopteran::testing::PrintTo;

class AppFolder : public ::testing::TestWithParam<FolderCase> {};

// The join works on the resolved folder, not on the raw input, so a wrong first step shows in both
// checks.
TEST_P(AppFolder, ResolvesAndJoins) {
  const FolderCase& c = GetParam();
  const std::string folder = ResolveAppFolder(c.programFolder);
  EXPECT_EQ(folder, c.appFolder);
  EXPECT_EQ(FileInFolder(folder, kSettingsFileName), c.settingsFile);
}

// A trailing separator is dropped, except from "/", which would otherwise become empty. The join
// adds a slash unless the folder is "/" itself, and an empty folder gives an empty path, not a
// file in the root.
INSTANTIATE_TEST_SUITE_P(
    Paths, AppFolder,
    ::testing::Values(FolderCase{"DriveRoot", "C:\\", "C:", "C:/ZOPTERAN.INI"},
                      FolderCase{"DriveFolder", "C:\\Tools\\Zop", "C:\\Tools\\Zop",
                                 "C:\\Tools\\Zop/ZOPTERAN.INI"},
                      FolderCase{"Root", "/", "/", "/ZOPTERAN.INI"},
                      FolderCase{"Folder", "/opt/zopteran", "/opt/zopteran",
                                 "/opt/zopteran/ZOPTERAN.INI"},
                      FolderCase{"FolderWithTrailingSlash", "/opt/zopteran/", "/opt/zopteran",
                                 "/opt/zopteran/ZOPTERAN.INI"},
                      FolderCase{"ShortFolder", "/a", "/a", "/a/ZOPTERAN.INI"},
                      FolderCase{"Unknown", "", "", ""}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::settings
