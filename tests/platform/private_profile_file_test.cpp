#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/private_profile.h"
#include "test_files.h"

namespace zopteran::platform {
namespace {

using zopteran::testing::ReadBytes;
using zopteran::testing::RunWherePermissionsHold;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return st.st_mode & 07777;
}

TEST(PrivateProfileFile, MissingFileIsCreatedWithLf) {
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  ASSERT_TRUE(WriteProfileString("RYOUKIN", "Top", "0", path));
  ASSERT_TRUE(WriteProfileString("RYOUKIN", "Left", "15", path));
  EXPECT_EQ(ReadBytes(path), "[RYOUKIN]\nTop=0\nLeft=15\n");
  EXPECT_EQ(ReadProfileString("ryoukin", "left", "x", 10, path), "15");
}

TEST(PrivateProfileFile, MissingFileReadsDefault) {
  TempDir dir;
  EXPECT_EQ(ReadProfileString("S", "k", "-1  ", 10, dir.file("none.ini")), "-1");
}

TEST(PrivateProfileFile, ReplacementKeepsPermissionsAndLeavesNoTemporary) {
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  WriteBytes(path, "[S]\nk=1\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteProfileString("S", "k", "2", path));
  EXPECT_EQ(ModeOf(path), 0640u);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"ZOPTERAN.INI"});
}

TEST(PrivateProfileFile, BatchEqualsSingleWritesInOrder) {
  TempDir dir;
  const std::string start = "; kept\r\n[S]\r\nb=0\r\n\r\n[Other]\r\nx=\xFF\r\n";
  const std::vector<ProfileWrite> writes = {
      {"S", "a", "1"}, {"T", "k", "2"},    {"s", "B", "3"},    {"S", "a", "4"},
      {"T", "j", " "}, {"S", "bad=", "5"}, {"Other", "x", ""}, {"U", "k", "\xE4\xB8\x80"},
  };
  const std::string single = dir.file("single.ini");
  const std::string batch = dir.file("batch.ini");
  WriteBytes(single, start);
  WriteBytes(batch, start);
  for (const auto& w : writes) WriteProfileString(w.section, w.key, w.value, single);
  ASSERT_TRUE(WriteProfileStrings(batch, writes));
  EXPECT_EQ(ReadBytes(batch), ReadBytes(single));
}

TEST(PrivateProfileFile, ReadOnlyFileStaysIntact) {
  RunWherePermissionsHold([] {
    TempDir dir;
    const std::string path = dir.file("ZOPTERAN.INI");
    WriteBytes(path, "[S]\nk=1\n");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_FALSE(WriteProfileString("S", "k", "2", path));
    EXPECT_EQ(ReadBytes(path), "[S]\nk=1\n");
  });
}

TEST(PrivateProfileFile, UnreadableFileIsNotOverwritten) {
  RunWherePermissionsHold([] {
    TempDir dir;
    const std::string path = dir.file("ZOPTERAN.INI");
    WriteBytes(path, "[S]\nk=1\nother=keep\n");
    ASSERT_EQ(::chmod(path.c_str(), 0200), 0);
    EXPECT_EQ(ReadFileText(path).status, ReadStatus::Unreadable);
    EXPECT_FALSE(WriteProfileString("S", "k", "2", path));
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(ReadBytes(path), "[S]\nk=1\nother=keep\n");
  });
}

TEST(PrivateProfileFile, WritableFileInReadOnlyFolderIsRewrittenInPlace) {
  RunWherePermissionsHold([] {
    TempDir dir;
    const std::string folder = dir.file("app");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::string path = folder + "/ZOPTERAN.INI";
    WriteBytes(path, "[S]\nk=1234\n");
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    EXPECT_TRUE(WriteProfileString("S", "k", "5", path));
    EXPECT_EQ(ReadBytes(path), "[S]\nk=5\n");
  });
}

}  // namespace
}  // namespace zopteran::platform
