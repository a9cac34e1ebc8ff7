#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "platform/private_profile.h"
#include "profile_file.h"
#include "row_name.h"
#include "test_files.h"

namespace zopteran::platform {
namespace {

using testing::ReadOne;
using testing::WriteOne;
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
  ASSERT_TRUE(WriteOne(path, "RYOUKIN", "Top", "0"));
  ASSERT_TRUE(WriteOne(path, "RYOUKIN", "Left", "15"));
  EXPECT_EQ(ReadBytes(path), "[RYOUKIN]\nTop=0\nLeft=15\n");
  EXPECT_EQ(ReadOne(path, "ryoukin", "left", "x", 10), "15");
}

TEST(PrivateProfileFile, MissingFileReadsDefault) {
  TempDir dir;
  EXPECT_EQ(ReadOne(dir.file("none.ini"), "S", "k", "-1  ", 10), "-1");
}

TEST(PrivateProfileFile, ReplacementKeepsPermissionsAndLeavesNoTemporary) {
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  WriteBytes(path, "[S]\nk=1\n");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_TRUE(WriteOne(path, "S", "k", "2"));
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
      {"S", "a", "1"},    {"T", "k", "2"}, {"s", "B", "3"},
      {"S", "a", "4"},    {"T", "j", " "}, {"U", "k", "\xE4\xB8\x80"},
      {"Other", "x", ""},
  };
  const std::string single = dir.file("single.ini");
  const std::string batch = dir.file("batch.ini");
  WriteBytes(single, start);
  WriteBytes(batch, start);
  for (const auto& w : writes) WriteOne(single, w.section, w.key, w.value);
  ASSERT_TRUE(WriteProfileStrings(batch, writes));
  EXPECT_EQ(ReadBytes(batch), ReadBytes(single));
}

// An entry the file cannot hold, among others it can.
struct UnstorableCase {
  const char* name;
  ProfileWrite write;
};
using zopteran::testing::PrintTo;

class UnstorableEntry : public ::testing::TestWithParam<UnstorableCase> {};

// No save leaves a value out and calls it done: the writes before and after
// the bad one are not made either, and a missing file is not created.
TEST_P(UnstorableEntry, RefusesTheWholeSave) {
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  const std::string missing = dir.file("missing.ini");
  const std::string start = "[S]\r\nk=1\r\n";
  WriteBytes(path, start);
  const std::vector<ProfileWrite> writes = {{"S", "k", "2"}, GetParam().write, {"T", "j", "3"}};
  for (const std::string& file : {path, missing}) {
    const FileOutcome outcome = WriteProfileStrings(file, writes);
    EXPECT_EQ(outcome.problem, FileProblem::UnstorableValue) << file;
    EXPECT_EQ(outcome.error, EINVAL) << file;
  }
  EXPECT_EQ(ReadBytes(path), start);
  EXPECT_FALSE(std::filesystem::exists(missing));
  EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path().filename(), "ZOPTERAN.INI");
}

INSTANTIATE_TEST_SUITE_P(
    Entries, UnstorableEntry,
    ::testing::Values(UnstorableCase{"ValueWithLf", {"S", "k", "2000\n"}},
                      UnstorableCase{"ValueWithCr", {"S", "k", "2000\r"}},
                      UnstorableCase{"ValueWithCrLfInside", {"S", "k", "12\r\n34"}},
                      UnstorableCase{"ValueStartingANewSection", {"S", "k", "2\n[X]"}},
                      UnstorableCase{"KeyWithEquals", {"S", "bad=", "5"}},
                      UnstorableCase{"KeyWithLineBreak", {"S", "a\nb", "5"}},
                      UnstorableCase{"EmptyKey", {"S", " ", "5"}},
                      UnstorableCase{"KeyLikeASection", {"S", "[k", "5"}},
                      UnstorableCase{"KeyLikeANote", {"S", ";k", "5"}},
                      UnstorableCase{"SectionWithBracket", {"S]", "k", "5"}},
                      UnstorableCase{"SectionWithLineBreak", {"S\n", "k", "5"}}),
    zopteran::testing::RowName());

TEST(PrivateProfileFile, ReadOnlyFileStaysIntact) {
  RunWherePermissionsHold([] {
    TempDir dir;
    const std::string path = dir.file("ZOPTERAN.INI");
    WriteBytes(path, "[S]\nk=1\n");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_FALSE(WriteOne(path, "S", "k", "2"));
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
    EXPECT_FALSE(WriteOne(path, "S", "k", "2"));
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
    EXPECT_TRUE(WriteOne(path, "S", "k", "5"));
    EXPECT_EQ(ReadBytes(path), "[S]\nk=5\n");
  });
}

}  // namespace
}  // namespace zopteran::platform
