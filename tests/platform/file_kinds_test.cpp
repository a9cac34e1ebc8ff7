#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "platform/file_io.h"
#include "platform/folders.h"
#include "platform/private_profile.h"
#include "platform/replace_file_seam.h"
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

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Each entry of the folder and what it is, links not followed.
std::map<std::string, std::filesystem::file_type> Kinds(const std::string& folder) {
  std::map<std::string, std::filesystem::file_type> kinds;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    kinds[entry.path().filename().string()] = entry.symlink_status().type();
  }
  return kinds;
}

// A test that would hang on a FIFO ends in a failure instead.
class Deadline {
 public:
  Deadline() { ::alarm(20); }
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;
  ~Deadline() { ::alarm(0); }
};

// What stands at ZOPTERAN.INI instead of a regular file.
struct OddFile {
  const char* name;
  std::function<void(const std::string& path)> make;
  std::filesystem::file_type kindAfter;  // of the path itself, links not followed
};
using zopteran::testing::PrintTo;

class NotARegularFile : public ::testing::TestWithParam<OddFile> {};

TEST_P(NotARegularFile, IsNeitherReadNorReplaced) {
  const Deadline deadline;
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  GetParam().make(path);
  const std::map<std::string, std::filesystem::file_type> before = Kinds(dir.path());

  const FileText read = ReadFileText(path);
  EXPECT_EQ(read.status, ReadStatus::Unreadable);
  EXPECT_EQ(read.outcome.problem, FileProblem::NotRegularFile);
  EXPECT_TRUE(read.bytes.empty());

  const ProfileWrite write{"RYOUKIN", "Top", "0"};
  EXPECT_EQ(WriteProfileStrings(path, {&write, 1}).problem, FileProblem::NotRegularFile);
  EXPECT_EQ(ReplaceFile(path, "[RYOUKIN]\nTop=0\n").problem, FileProblem::NotRegularFile);
  EXPECT_EQ(std::filesystem::symlink_status(path).type(), GetParam().kindAfter);
  EXPECT_EQ(Kinds(dir.path()), before) << "an entry was added, removed or replaced";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotARegularFile,
    ::testing::Values(
        OddFile{"Fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
                std::filesystem::file_type::fifo},
        OddFile{"Folder",
                [](const std::string& p) { ASSERT_TRUE(std::filesystem::create_directory(p)); },
                std::filesystem::file_type::directory},
        OddFile{"LinkToDeviceNode",
                [](const std::string& p) {
                  // A node of the test's own: a code that wrongly replaces
                  // what the link names must not reach the machine's devices.
                  const std::string node = FolderOf(p) + "/zero";
                  if (::mknod(node.c_str(), S_IFCHR | 0666, ::makedev(1, 5)) != 0) {
                    ASSERT_EQ(::mkfifo(node.c_str(), 0644), 0);
                  }
                  ASSERT_EQ(::symlink("zero", p.c_str()), 0);
                },
                std::filesystem::file_type::symlink}),
    zopteran::testing::RowName());

// What a test puts at the file's name in the moment between a save's last
// look at the name and its open.
std::function<void(const std::string& path)> swapBeforeOpen;
void SwapBeforeOpen(const std::string& path) {
  if (swapBeforeOpen) swapBeforeOpen(path);
}

struct SwapCase {
  const char* name;
  // Makes the new entry at `path`; returns a descriptor that reads what
  // anyone writes into it, or -1.
  std::function<int(const std::string& path)> make;
  std::filesystem::file_type kindAfter;  // of the path itself, links not followed
  bool inPlace;                          // the folder refuses new files
};

int MakeFifo(const std::string& path) {
  EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
  // Held open for reading, so that bytes written into it stay to be seen.
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

// A node of the test's own, like /dev/null.
int MakeDeviceNode(const std::string& path) {
  EXPECT_EQ(::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)), 0);
  return -1;
}

int MakeLinkToAnother(const std::string& path) {
  WriteBytes(FolderOf(path) + "/other.ini", "[RYOUKIN]\nTop=9\n");
  EXPECT_EQ(::symlink("other.ini", path.c_str()), 0);
  return -1;
}

int MakeFolder(const std::string& path) {
  EXPECT_TRUE(std::filesystem::create_directory(path));
  return -1;
}

class SwappedBeforeOpen : public ::testing::TestWithParam<SwapCase> {
 protected:
  void TearDown() override { SetBeforeReplaceOpen(nullptr); }
};

// The save read a regular file; by the time it opens the name to replace
// the file, something else stands there. What it is then decides, and
// nothing is written into it or put in its place.
TEST_P(SwappedBeforeOpen, IsRefusedAsNoRegularFile) {
  const SwapCase c = GetParam();
  if (c.kindAfter == std::filesystem::file_type::character && ::geteuid() != 0) {
    GTEST_SKIP() << "a device node needs root";
  }
  const Deadline deadline;
  const auto save = [&c] {
    TempDir dir;
    const std::string folder = dir.file("app");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::string path = folder + "/ZOPTERAN.INI";
    WriteBytes(path, "[RYOUKIN]\nTop=1\n");
    if (c.inPlace) {
      ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    }
    int reader = -1;
    int swaps = 0;
    swapBeforeOpen = [&](const std::string& target) {
      ++swaps;
      ::chmod(folder.c_str(), 0755);
      EXPECT_EQ(::unlink(target.c_str()), 0);
      reader = c.make(target);
      if (c.inPlace) ::chmod(folder.c_str(), 0555);
    };
    SetBeforeReplaceOpen(SwapBeforeOpen);

    const ProfileWrite write{"RYOUKIN", "Top", "0"};
    const FileOutcome outcome = WriteProfileStrings(path, {&write, 1});
    SetBeforeReplaceOpen(nullptr);
    swapBeforeOpen = nullptr;
    EXPECT_EQ(swaps, 1);
    EXPECT_EQ(outcome.problem, FileProblem::NotRegularFile);
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), c.kindAfter);
    const std::set<std::string> names = Names(folder);
    EXPECT_EQ(names.size(), names.count("other.ini") + 1) << "a temporary file was left";
    if (names.count("other.ini") != 0) {
      EXPECT_EQ(ReadBytes(folder + "/other.ini"), "[RYOUKIN]\nTop=9\n");
    }
    if (reader >= 0) {
      char byte = 0;
      EXPECT_LE(::read(reader, &byte, 1), 0) << "bytes were written into it";
      ::close(reader);
    }
  };
  // Only where permission bits hold does the folder refuse new files.
  if (c.inPlace) {
    RunWherePermissionsHold(save);
  } else {
    save();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Swaps, SwappedBeforeOpen,
    ::testing::Values(
        SwapCase{"Fifo", MakeFifo, std::filesystem::file_type::fifo, false},
        SwapCase{"FifoInPlace", MakeFifo, std::filesystem::file_type::fifo, true},
        SwapCase{"DeviceNode", MakeDeviceNode, std::filesystem::file_type::character, false},
        SwapCase{"LinkToAnotherFile", MakeLinkToAnother, std::filesystem::file_type::symlink,
                 false},
        SwapCase{"LinkInPlace", MakeLinkToAnother, std::filesystem::file_type::symlink, true},
        SwapCase{"Folder", MakeFolder, std::filesystem::file_type::directory, false}),
    zopteran::testing::RowName());

// The user's configuration folder may lie below a plain file: there is no
// file there, as when its folder is missing, and a save may say why.
TEST(ReadFileText, PathThroughAPlainFileIsMissing) {
  TempDir dir;
  WriteBytes(dir.file("config"), "x");
  const FileText read = ReadFileText(dir.file("config/zopteran/ZOPTERAN.INI"));
  EXPECT_EQ(read.status, ReadStatus::Missing);
  EXPECT_TRUE(read.outcome.ok());
}

TEST(ReadFileText, FileBeyondTheBoundIsRefusedAndKept) {
  TempDir dir;
  const std::string atBound = dir.file("at.ini");
  const std::string beyond = dir.file("beyond.ini");
  WriteBytes(atBound, std::string(kMaxReadBytes, 'a'));
  WriteBytes(beyond, "[S]\nk=1\n" + std::string(kMaxReadBytes, 'b'));
  EXPECT_EQ(ReadFileText(atBound).bytes.size(), kMaxReadBytes);

  const FileText read = ReadFileText(beyond);
  EXPECT_EQ(read.status, ReadStatus::Unreadable);
  EXPECT_EQ(read.outcome.problem, FileProblem::SizeLimit);
  EXPECT_FALSE(WriteOne(beyond, "S", "k", "2"));
  EXPECT_EQ(ReadBytes(beyond).size(), kMaxReadBytes + 8);
}

struct LinkCase {
  const char* name;
  const char* targetFolder;  // beside the link's folder "app", or "app" itself
  bool relative;
};

class LinkedFile : public ::testing::TestWithParam<LinkCase> {};

// A link is written through: its target is replaced in the target's own
// folder, and the link stays a link, whether it is absolute or relative.
TEST_P(LinkedFile, IsFollowedAndItsTargetReplaced) {
  const LinkCase c = GetParam();
  TempDir dir;
  const std::string app = dir.file("app");
  const std::string data = dir.file(c.targetFolder);
  std::filesystem::create_directories(app);
  std::filesystem::create_directories(data);
  const std::string target = data + "/real.ini";
  const std::string link = app + "/ZOPTERAN.INI";
  WriteBytes(target, "[S]\nk=1\n");
  const std::string named = c.relative ? "../" + std::string(c.targetFolder) + "/real.ini" : target;
  ASSERT_EQ(::symlink(named.c_str(), link.c_str()), 0);
  struct stat before {};
  ASSERT_EQ(::stat(target.c_str(), &before), 0);

  ASSERT_TRUE(WriteOne(link, "S", "k", "2"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), "[S]\nk=2\n");
  struct stat after {};
  ASSERT_EQ(::stat(target.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino) << "the target was rewritten in place, not replaced";
  std::set<std::string> names = Names(app);
  if (data != app) {
    EXPECT_EQ(Names(data), std::set<std::string>{"real.ini"});
  } else {
    names.erase("real.ini");
  }
  EXPECT_EQ(names, std::set<std::string>{"ZOPTERAN.INI"});
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedFile,
                         ::testing::Values(LinkCase{"AbsoluteIntoAnotherFolder", "data", false},
                                           LinkCase{"RelativeIntoAnotherFolder", "data", true},
                                           LinkCase{"AbsoluteInTheSameFolder", "app", false},
                                           LinkCase{"RelativeInTheSameFolder", "app", true}),
                         zopteran::testing::RowName());

// A dangling link would otherwise make every save of every run go nowhere.
TEST(ReplaceFile, DanglingLinkGetsItsTargetCreated) {
  TempDir dir;
  const std::string link = dir.file("ZOPTERAN.INI");
  ASSERT_EQ(::symlink("settings/real.ini", link.c_str()), 0);
  std::filesystem::create_directory(dir.file("settings"));
  EXPECT_EQ(ReadFileText(link).status, ReadStatus::Missing);

  ASSERT_TRUE(WriteOne(link, "S", "k", "1"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(dir.file("settings/real.ini")), "[S]\nk=1\n");
  EXPECT_EQ(ReadOne(link, "S", "k", "x", 10), "1");
}

TEST(ReplaceFile, DanglingLinkIntoMissingFolderFailsAndStays) {
  TempDir dir;
  const std::string link = dir.file("ZOPTERAN.INI");
  ASSERT_EQ(::symlink("nowhere/real.ini", link.c_str()), 0);
  const FileOutcome outcome = ReplaceFile(link, "[S]\nk=1\n");
  EXPECT_EQ(outcome.problem, FileProblem::Other);
  EXPECT_EQ(outcome.error, ENOENT);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST(ReplaceFile, LinkLoopIsRefused) {
  TempDir dir;
  const std::string link = dir.file("ZOPTERAN.INI");
  ASSERT_EQ(::symlink("ZOPTERAN.INI", link.c_str()), 0);
  EXPECT_EQ(ReplaceFile(link, "x").error, ELOOP);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// A process id that no process holds: that of a child which has been reaped.
pid_t GonePid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// A temporary file whose process is gone and which has stood untouched for
// long enough is one a killed save left; any other stays, since a save of
// another process (in this namespace or another) may still rename it.
TEST(ReplaceFile, RemovesOldTemporariesOfGoneProcessesOnly) {
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  WriteBytes(path, "[S]\nk=1\n");
  const std::string gone = std::to_string(GonePid());
  const std::string live = std::to_string(::getpid());
  const auto now = std::filesystem::file_time_type::clock::now();
  const auto stale = now - kStaleTemporaryAge - std::chrono::minutes(1);
  const auto recent = now - kStaleTemporaryAge + std::chrono::minutes(1);
  const std::map<std::string, std::filesystem::file_time_type> kept = {
      {".ZOPTERAN.INI.tmp-" + live + "-0", stale},   // a save of ours may be under way
      {".ZOPTERAN.INI.tmp-1-3", stale},              // the first process always runs
      {".ZOPTERAN.INI.tmp-" + gone + "-4", recent},  // another namespace's save, maybe
      {".ZOPTERAN.INI.tmp-" + gone + "-5", now},     // the same
      {".OTHER.INI.tmp-" + gone + "-0", stale},      // not our file's
      {".ZOPTERAN.INI.tmp-" + gone + "-x", stale},   // not our naming
      {".ZOPTERAN.INI.tmp-" + gone + "-", stale},    // nor this
      {".ZOPTERAN.INI.tmp-" + gone, stale},          // nor this
      {"ZOPTERAN.INI.tmp-" + gone + "-0", stale},    // nor this (no dot)
      {".ZOPTERAN.INI.tmp-" + gone + "-0~", stale},  // nor this
  };
  for (const auto& [name, written] : kept) {
    WriteBytes(dir.file(name), "left");
    std::filesystem::last_write_time(dir.file(name), written);
  }
  for (const char* counter : {"0", "17"}) {
    const std::string left = dir.file(".ZOPTERAN.INI.tmp-" + gone + "-" + counter);
    WriteBytes(left, "[S]\nk=");
    std::filesystem::last_write_time(left, stale);
  }

  ASSERT_TRUE(WriteOne(path, "S", "k", "2"));
  std::set<std::string> expected = {"ZOPTERAN.INI"};
  for (const auto& entry : kept) expected.insert(entry.first);
  EXPECT_EQ(Names(dir.path()), expected);
  EXPECT_EQ(ReadBytes(path), "[S]\nk=2\n");
}

TEST(OutcomeOfError, MapsTheReasonsAUserCanActOn) {
  const std::pair<int, FileProblem> rows[] = {
      {0, FileProblem::None},
      {ENOSPC, FileProblem::DiskFull},
      {EDQUOT, FileProblem::DiskFull},
      {EACCES, FileProblem::NoPermission},
      {EPERM, FileProblem::NoPermission},
      {EROFS, FileProblem::ReadOnlyFile},
      {EFBIG, FileProblem::SizeLimit},
      {EISDIR, FileProblem::NotRegularFile},
      {EIO, FileProblem::Other},
  };
  for (const auto& [error, problem] : rows) {
    EXPECT_EQ(OutcomeOfError(error).problem, problem) << "errno " << error;
    EXPECT_EQ(OutcomeOfError(error).error, error);
  }
}

}  // namespace
}  // namespace zopteran::platform
