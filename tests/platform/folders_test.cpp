#include "platform/folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>

#include "row_name.h"
#include "test_files.h"

namespace zopteran::platform {
namespace {

using zopteran::testing::RunWherePermissionsHold;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

struct ConfigCase {
  const char* name;
  // Null stands for a variable that is not set, as getenv reports it.
  const char* xdgConfigHome;
  const char* home;
  std::string expected;
};
using zopteran::testing::PrintTo;

class UserConfigFolderRule : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(UserConfigFolderRule, Chooses) {
  const ConfigCase& c = GetParam();
  EXPECT_EQ(UserConfigFolderFrom(c.xdgConfigHome, c.home), c.expected);
}

// XDG_CONFIG_HOME counts only when it holds an absolute path; otherwise .config below the home
// folder is used. A trailing slash must not be doubled when the program's own folder name is
// appended.
INSTANTIATE_TEST_SUITE_P(
    Environment, UserConfigFolderRule,
    ::testing::Values(ConfigCase{"XdgSet", "/x/conf", "/home/u", "/x/conf/zopteran"},
                      ConfigCase{"XdgTrailingSlash", "/x/conf/", "/home/u", "/x/conf/zopteran"},
                      ConfigCase{"XdgUnset", nullptr, "/home/u", "/home/u/.config/zopteran"},
                      ConfigCase{"XdgEmpty", "", "/home/u", "/home/u/.config/zopteran"},
                      ConfigCase{"XdgRelativeIgnored", "conf", "/home/u",
                                 "/home/u/.config/zopteran"},
                      ConfigCase{"NothingKnown", nullptr, nullptr, ""}),
    zopteran::testing::RowName());

TEST(UserConfigFolder, FollowsEnvironment) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  const std::string keep = saved ? saved : "";
  ::setenv("XDG_CONFIG_HOME", "/somewhere/cfg", 1);
  // An EXPECT and not an ASSERT, so that a failure still reaches the code that restores the
  // variable.
  EXPECT_EQ(UserConfigFolder(), "/somewhere/cfg/zopteran");
  // A variable that was unset is removed again rather than left set to an empty text, so later
  // tests in this process see the same environment.
  if (saved) {
    ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

TEST(FolderCanHoldWritableFile, WritableFolderAndNothingLeftBehind) {
  TempDir dir;
  EXPECT_TRUE(FolderCanHoldWritableFile(dir.path()));
  // Finding out by creating a file is fine only if the probe removes it again.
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
  EXPECT_EQ(MakeFolders(dir.file("blocker/sub")).error, ENOTDIR);
  // Here the path itself exists as a plain file. A bare mkdir would report EEXIST, which could
  // pass for a folder that is already there; MakeFolders has to report ENOTDIR.
  EXPECT_EQ(MakeFolders(dir.file("blocker")).error, ENOTDIR);
}

// Mode 0555 takes away the right to create entries, but root is not bound by mode bits, so the
// check means something only where permissions hold.
TEST(FolderCanHoldWritableFile, ReadOnlyFolder) {
  RunWherePermissionsHold([] {
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    EXPECT_FALSE(FolderCanHoldWritableFile(dir.path()));
  });
}

struct MarkerCase {
  const char* name;
  const char* content;  // "{folder}" stands for the folder's path, "{other}" for another folder's
  bool namesFolder;
};

class FileNamesFolderRule : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(FileNamesFolderRule, Decides) {
  const MarkerCase& c = GetParam();
  TempDir dir;
  const std::string folder = dir.file("prefix/lib/zopteran");
  ASSERT_TRUE(MakeFolders(folder));
  ASSERT_TRUE(MakeFolders(dir.file("other")));
  // Gives the same folder a second spelling, through link instead of prefix. The ThroughALink row
  // then passes only if paths are compared by what they lead to and not by their text.
  std::filesystem::create_directory_symlink(dir.file("prefix"), dir.file("link"));
  std::string content = c.content;
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"{folder}", folder},
                                   {"{other}", dir.file("other")},
                                   {"{link}", dir.file("link/lib/zopteran")},
                                   {"{dir}", dir.path()}}) {
    // Each search starts again at the beginning, so the loop ends only because no replacement
    // contains its own key.
    for (auto at = content.find(key); at != std::string::npos; at = content.find(key)) {
      content.replace(at, key.size(), value);
    }
  }
  // The marker lies inside the folder it is meant to name, so the marker's own place proves
  // nothing; only its content decides.
  WriteBytes(folder + "/marker", content);
  EXPECT_EQ(FileNamesFolder(folder + "/marker", folder), c.namesFolder) << content;
}

// Content must lead to the folder itself: its parent does not count, and the right path on the
// second line does not help when the first names another folder.
INSTANTIATE_TEST_SUITE_P(
    Markers, FileNamesFolderRule,
    ::testing::Values(MarkerCase{"OwnPath", "{folder}\n", true},
                      MarkerCase{"OwnPathWithoutNewline", "{folder}", true},
                      MarkerCase{"OwnPathWithTrailingSlash", "{folder}/\n", true},
                      MarkerCase{"ThroughALink", "{link}\n", true},
                      MarkerCase{"OnlyFirstLineCounts", "{other}\n{folder}\n", false},
                      MarkerCase{"AnotherFolder", "{other}\n", false},
                      MarkerCase{"TheFolderAbove", "{dir}/prefix/lib\n", false},
                      MarkerCase{"MissingFolder", "{dir}/gone/lib/zopteran\n", false},
                      MarkerCase{"RelativePath", "prefix/lib/zopteran\n", false},
                      MarkerCase{"Empty", "", false}),
    zopteran::testing::RowName());

TEST(FileNamesFolder, MissingMarker) {
  TempDir dir;
  EXPECT_FALSE(FileNamesFolder(dir.file("marker"), dir.path()));
}

// Opening a FIFO for reading normally blocks until a writer appears, and none ever does here. The
// answer must be false without such a wait, or the test hangs.
TEST(FileNamesFolder, PipeIsNoMarker) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.file("marker").c_str(), 0600), 0);
  EXPECT_FALSE(FileNamesFolder(dir.file("marker"), dir.path()));
}

// None of the three levels exists beforehand, so a single mkdir of the full path would fail with
// ENOENT.
TEST(MakeFolders, CreatesMissingLevels) {
  TempDir dir;
  EXPECT_TRUE(MakeFolders(dir.file("a/b/c")));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("a/b/c")));
}

// The folder a settings file or a replacement file is made in: the root
// keeps its slash, and a bare name lives in the working folder.
TEST(FolderOf, FolderOfEachKindOfPath) {
  const struct {
    const char* path;
    const char* folder;
  } rows[] = {
      {"/home/u/.config/zopteran/zopteran.ini", "/home/u/.config/zopteran"},
      {"/zopteran.ini", "/"},
      {"zopteran.ini", "."},
      {"conf/zopteran.ini", "conf"},
  };
  // All rows share one test, so the path is streamed to tell which of them failed.
  for (const auto& row : rows) {
    EXPECT_EQ(FolderOf(row.path), row.folder) << row.path;
  }
}

}  // namespace
}  // namespace zopteran::platform
