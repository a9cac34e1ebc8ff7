#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "flush_probe.h"
#include "platform/file_io.h"
#include "platform/private_profile.h"
#include "row_name.h"
#include "settings/settings_file.h"
#include "stored_values_support.h"
#include "test_files.h"

namespace zopteran::settings {
namespace {

using calc::ValueId;

using zopteran::testing::ReadBytes;
using zopteran::testing::RunWherePermissionsHold;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

// Three window states whose files differ in length and in many lines. One
// field holds a long text so that writing a file takes many system calls and
// a kill can land in the middle of one.
ValueStore State(std::size_t i) {
  ValueStore w;
  w.setText(ValueId::FileSize, std::string(300000 + 100000 * i, static_cast<char>('1' + i)));
  w.setText(ValueId::DenwaKijyunRyoukin, std::to_string(10 * (i + 1)));
  w.setText(ValueId::HostYakanSyuuryouFun, i == 2 ? "" : "30");
  w.setTwips(ValueId::RyoukinTop, 100.0f * static_cast<float>(i));
  w.setTwips(ValueId::RyoukinLeft, -5.5f * static_cast<float>(i));
  w.setChosen(i % 2 ? ValueId::UnitOption0 : ValueId::UnitOption1, true);
  return w;
}

std::set<std::string> Names(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The file's bytes once no writer holds it: the child that rewrites a file in
// place finishes its writes after its parent was killed.
std::string ReadWhenWritten(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) ::flock(fd, LOCK_EX);
  std::string bytes = ReadBytes(path);
  if (fd >= 0) ::close(fd);
  return bytes;
}

// Temporary folders in memory for as long as it lives, where the system has
// such a place: on a disk the flushes take far longer than the writes, so a
// kill would nearly always land in one of them and never in a write.
class TempFoldersInMemory {
 public:
  TempFoldersInMemory() {
    if (const char* old = std::getenv("TMPDIR")) old_ = old;
    if (std::filesystem::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 1);
  }
  TempFoldersInMemory(const TempFoldersInMemory&) = delete;
  TempFoldersInMemory& operator=(const TempFoldersInMemory&) = delete;
  ~TempFoldersInMemory() {
    if (old_) {
      ::setenv("TMPDIR", old_->c_str(), 1);
    } else {
      ::unsetenv("TMPDIR");
    }
  }

 private:
  std::optional<std::string> old_;
};

// Saves the three states in turn from a child that is killed at a random
// moment, 80 times; the file must always hold one of the three complete saves,
// and a later save leaves no temporary file of the killed ones. With
// `inPlace` the folder takes no new file, so every save rewrites the file in
// place.
void KillSaversMidway(bool inPlace) {
  const TempFoldersInMemory inMemory;
  TempDir dir;
  const std::string folder = dir.file("app");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  const SettingsLocation location(folder, dir.file("config"));
  const std::string path = folder + "/ZOPTERAN.INI";
  WriteBytes(path, "; hand-written\n[Extra]\nx=1\n");
  std::array<std::string, 3> expected;
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(SaveSettings(State(i), location));
    expected[i] = ReadBytes(path);
  }
  ASSERT_NE(expected[0], expected[1]);
  if (inPlace) {
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  }

  std::mt19937 random(20240601);
  std::uniform_int_distribution<int> delayMicros(0, 20000);
  for (int round = 0; round < 80; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (std::size_t i = 0;; i = (i + 1) % 3) SaveSettings(State(i), location);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const std::string survivor = ReadWhenWritten(path);
    EXPECT_TRUE(survivor == expected[0] || survivor == expected[1] || survivor == expected[2])
        << "round " << round << " left " << survivor.size() << " bytes beginning "
        << survivor.substr(0, 80);
  }
  // What the killed savers left is taken away once it is old enough for no
  // save to be still writing it.
  const auto old = std::filesystem::file_time_type::clock::now() - platform::kStaleTemporaryAge -
                   std::chrono::minutes(1);
  for (const std::string& name : Names(folder)) {
    if (name != "ZOPTERAN.INI") std::filesystem::last_write_time(folder + "/" + name, old);
  }
  ASSERT_TRUE(SaveSettings(State(0), location));
  EXPECT_EQ(Names(folder), std::set<std::string>{"ZOPTERAN.INI"});
}

TEST(SaveFaults, KilledSaverLeavesOneCompleteSave) {
  KillSaversMidway(false);
}

TEST(SaveFaults, KilledSaverInPlaceLeavesOneCompleteSave) {
  RunWherePermissionsHold([] { KillSaversMidway(true); });
}

// A small file, then one that needs more room on the disk than it had.
ValueStore Small(std::size_t i) {
  ValueStore w;
  w.setText(ValueId::FileSize, i == 0 ? "123" : std::string(20000, '9'));
  w.setText(ValueId::DenwaKijyunRyoukin, i == 0 ? "10" : "12");
  return w;
}

// The problem a save reports when it runs in a child under a file-size limit
// of `limit` bytes; the test's own process keeps its limit.
platform::FileProblem SaveUnderSizeLimit(const ValueStore& store, const SettingsLocation& location,
                                         rlim_t limit) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit lowered{limit, limit};
    if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0) ::_exit(99);
    ::_exit(static_cast<int>(SaveSettings(store, location).outcome.problem));
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    ADD_FAILURE() << "the saving child did not run or end normally";
    return platform::FileProblem::Other;
  }
  return static_cast<platform::FileProblem>(WEXITSTATUS(status));
}

enum class Fault { SizeLimit, DiskFull, ReadOnlyFile };

struct FaultCase {
  const char* name;
  Fault fault;
  bool inPlace;  // the folder takes no new file, so the file is rewritten where it is
  platform::FileProblem reported;
};
using zopteran::testing::PrintTo;

// A tmpfs of a few pages mounted on `at`, open to every user; skips the test
// where we may not mount one. Unmounted at the end.
class SmallTmpfs {
 public:
  explicit SmallTmpfs(const std::string& at) : at_(at) {
    if (::geteuid() != 0) return;
    std::filesystem::create_directory(at_);
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=256k,mode=1777") == 0;
  }
  SmallTmpfs(const SmallTmpfs&) = delete;
  SmallTmpfs& operator=(const SmallTmpfs&) = delete;
  ~SmallTmpfs() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  std::string at_;
  bool mounted_ = false;
};

// Takes every free block of the file system that holds `folder`.
void FillDisk(const std::string& folder) {
  std::ofstream filler(folder + "/filler", std::ios::binary);
  const std::string block(4096, 'f');
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
}

class SaveFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SaveFault, LeavesTheOldFileAndSaysWhy) {
  const FaultCase c = GetParam();
  TempDir dir;
  // The unprivileged user of RunWherePermissionsHold must reach the disk.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  const std::string disk = dir.file("disk");
  std::optional<SmallTmpfs> tmpfs;
  if (c.fault == Fault::DiskFull) {
    tmpfs.emplace(disk);
    if (!tmpfs->mounted()) GTEST_SKIP() << "a full disk needs root to mount a small tmpfs";
  } else {
    ASSERT_TRUE(std::filesystem::create_directory(disk));
    ASSERT_EQ(::chmod(disk.c_str(), 01777), 0);
  }

  RunWherePermissionsHold([&] {
    const std::string folder = disk + "/app";
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    // No user's folder: the program folder's file is the only place, so a
    // file that may not be written is not left for the user's own.
    const SettingsLocation location(folder, "");
    const std::string path = folder + "/ZOPTERAN.INI";
    ASSERT_TRUE(SaveSettings(Small(0), location));
    const std::string before = ReadBytes(path);
    if (c.fault == Fault::DiskFull) FillDisk(disk);
    if (c.fault == Fault::ReadOnlyFile) {
      ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    }
    if (c.inPlace) {
      ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    }

    platform::FileProblem problem = platform::FileProblem::None;
    if (c.fault == Fault::SizeLimit) {
      problem = SaveUnderSizeLimit(Small(1), location, 200);  // far less than one save
    } else {
      const SaveReport report = SaveSettings(Small(1), location);
      EXPECT_FALSE(report.ok());
      EXPECT_EQ(report.path, path);
      problem = report.outcome.problem;
    }
    EXPECT_EQ(problem, c.reported);
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(Names(folder), std::set<std::string>{"ZOPTERAN.INI"});
  });
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFault,
    ::testing::Values(
        FaultCase{"SizeLimit", Fault::SizeLimit, false, platform::FileProblem::SizeLimit},
        FaultCase{"SizeLimitInPlace", Fault::SizeLimit, true, platform::FileProblem::SizeLimit},
        FaultCase{"DiskFull", Fault::DiskFull, false, platform::FileProblem::DiskFull},
        FaultCase{"DiskFullInPlace", Fault::DiskFull, true, platform::FileProblem::DiskFull},
        FaultCase{"ReadOnlyFile", Fault::ReadOnlyFile, false, platform::FileProblem::ReadOnlyFile},
        FaultCase{"ReadOnlyFileInPlace", Fault::ReadOnlyFile, true,
                  platform::FileProblem::ReadOnlyFile}),
    zopteran::testing::RowName());

struct LimitCase {
  const char* name;
  rlim_t belowNewSize;  // the limit is the new file's exact size less this
  bool inPlace;
  platform::FileProblem reported;
};

class FileSizeLimit : public ::testing::TestWithParam<LimitCase> {};

// A file of exactly the limit's size can be written; one byte more cannot,
// and then nothing is.
TEST_P(FileSizeLimit, ANewFileOfTheLimitsSizeFitsAndOneByteMoreDoesNot) {
  const LimitCase c = GetParam();
  RunWherePermissionsHold([&c] {
    TempDir dir;
    const std::string folder = dir.file("app");
    const std::string trial = dir.file("trial");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    ASSERT_TRUE(std::filesystem::create_directory(trial));
    const SettingsLocation location(folder, dir.file("config"));
    const SettingsLocation trialLocation(trial, dir.file("config"));
    const std::string path = folder + "/ZOPTERAN.INI";
    ASSERT_TRUE(SaveSettings(Small(0), location));
    ASSERT_TRUE(SaveSettings(Small(0), trialLocation));
    ASSERT_TRUE(SaveSettings(Small(1), trialLocation));
    const std::string before = ReadBytes(path);
    const std::string after = ReadBytes(trial + "/ZOPTERAN.INI");
    ASSERT_GT(after.size(), before.size());
    if (c.inPlace) {
      ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    }

    EXPECT_EQ(SaveUnderSizeLimit(Small(1), location, after.size() - c.belowNewSize), c.reported);
    EXPECT_EQ(ReadBytes(path), c.reported == platform::FileProblem::None ? after : before);
    EXPECT_EQ(Names(folder), std::set<std::string>{"ZOPTERAN.INI"});
  });
}

INSTANTIATE_TEST_SUITE_P(
    Limits, FileSizeLimit,
    ::testing::Values(LimitCase{"AtTheLimit", 0, false, platform::FileProblem::None},
                      LimitCase{"OneByteBeyond", 1, false, platform::FileProblem::SizeLimit},
                      LimitCase{"AtTheLimitInPlace", 0, true, platform::FileProblem::None},
                      LimitCase{"OneByteBeyondInPlace", 1, true, platform::FileProblem::SizeLimit}),
    zopteran::testing::RowName());

// A save is durable only once the new file's bytes and then the folder entry
// that the rename changed are on the disk.
TEST(SaveFaults, ASaveFlushesTheNewFileAndItsFolder) {
  TempDir dir;
  const SettingsLocation location(dir.path(), dir.file("config"));
  const std::string path = dir.file("ZOPTERAN.INI");
  for (const char* state : {"first save", "replacement"}) {
    SCOPED_TRACE(state);
    zopteran::testing::FlushProbe probe;
    ASSERT_TRUE(SaveSettings(Small(0), location));
    EXPECT_TRUE(zopteran::testing::ReplacedDurably(probe.calls(), path, ReadBytes(path)));
  }
}

// The place to rewrite in place must not stop a save that fits: the same
// file, shorter and then longer, in a folder that takes no new file.
TEST(SaveFaults, InPlaceRewriteOfAFileThatFitsSucceeds) {
  RunWherePermissionsHold([] {
    TempDir dir;
    const std::string folder = dir.file("app");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const SettingsLocation location(folder, dir.file("config"));
    const std::string path = folder + "/ZOPTERAN.INI";
    std::array<std::string, 2> expected;
    for (std::size_t i = 0; i < 2; ++i) {
      ASSERT_TRUE(SaveSettings(Small(i), location));
      expected[i] = ReadBytes(path);
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    for (const std::size_t i : {0u, 1u, 0u}) {
      EXPECT_TRUE(SaveSettings(Small(i), location).ok());
      EXPECT_EQ(ReadBytes(path), expected[i]);
    }
  });
}

}  // namespace
}  // namespace zopteran::settings
