#include "platform/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "test_support.h"

namespace zopteran::platform {
namespace {

using zopteran::testing::RunWherePermissionsHold;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

struct ConfigCase {
  const char* name;
  const char* xdgConfigHome;
  const char* home;
  std::string expected;
};
void PrintTo(const ConfigCase& c, std::ostream* os) {
  *os << c.name;
}

class UserConfigFolderRule : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(UserConfigFolderRule, Chooses) {
  const ConfigCase& c = GetParam();
  EXPECT_EQ(UserConfigFolderFrom(c.xdgConfigHome, c.home), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Environment, UserConfigFolderRule,
    ::testing::Values(ConfigCase{"XdgSet", "/x/conf", "/home/u", "/x/conf/zopteran"},
                      ConfigCase{"XdgTrailingSlash", "/x/conf/", "/home/u", "/x/conf/zopteran"},
                      ConfigCase{"XdgUnset", nullptr, "/home/u", "/home/u/.config/zopteran"},
                      ConfigCase{"XdgEmpty", "", "/home/u", "/home/u/.config/zopteran"},
                      ConfigCase{"XdgRelativeIgnored", "conf", "/home/u",
                                 "/home/u/.config/zopteran"},
                      ConfigCase{"NothingKnown", nullptr, nullptr, ""}),
    [](const ::testing::TestParamInfo<ConfigCase>& info) { return std::string(info.param.name); });

TEST(UserConfigFolder, FollowsEnvironment) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  const std::string keep = saved ? saved : "";
  ::setenv("XDG_CONFIG_HOME", "/somewhere/cfg", 1);
  EXPECT_EQ(UserConfigFolder(), "/somewhere/cfg/zopteran");
  if (saved) {
    ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

TEST(FolderCanHoldWritableFile, WritableFolderAndNothingLeftBehind) {
  TempDir dir;
  EXPECT_TRUE(FolderCanHoldWritableFile(dir.path()));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(FolderCanHoldWritableFile, MissingFolder) {
  TempDir dir;
  EXPECT_FALSE(FolderCanHoldWritableFile(dir.file("missing")));
}

TEST(FolderCanHoldWritableFile, PathThroughAFileHoldsNothing) {
  // Holds as root too: nobody can create anything below a plain file.
  TempDir dir;
  WriteBytes(dir.file("blocker"), "x");
  EXPECT_FALSE(FolderCanHoldWritableFile(dir.file("blocker")));
  EXPECT_FALSE(MakeFolders(dir.file("blocker/sub")));
}

TEST(FolderCanHoldWritableFile, ReadOnlyFolder) {
  RunWherePermissionsHold([] {
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    EXPECT_FALSE(FolderCanHoldWritableFile(dir.path()));
  });
}

TEST(MakeFolders, CreatesMissingLevels) {
  TempDir dir;
  EXPECT_TRUE(MakeFolders(dir.file("a/b/c")));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("a/b/c")));
}

}  // namespace
}  // namespace zopteran::platform
