#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/file_io.h"
#include "test_files.h"

namespace zopteran::platform {
namespace {

using zopteran::testing::ReadBytes;
using zopteran::testing::RunWherePermissionsHold;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

// A child process that holds the file's exclusive lock, as an in-place
// rewrite of another copy of the program does, from before the constructor
// returns until release(). It writes `halfway` over the file's start while
// it holds the lock and `finally` as the whole file just before letting go.
class LockHolder {
 public:
  LockHolder(const std::string& path, const std::string& halfway, const std::string& finally) {
    int started[2];
    int release[2];
    if (::pipe(started) != 0 || ::pipe(release) != 0) {
      ADD_FAILURE() << "no pipe";
      return;
    }
    child_ = ::fork();
    if (child_ == 0) {
      ::close(started[0]);
      ::close(release[1]);
      const int fd = ::open(path.c_str(), O_RDWR);
      if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
      if (::pwrite(fd, halfway.data(), halfway.size(), 0) < 0) ::_exit(1);
      const char byte = 1;
      if (::write(started[1], &byte, 1) != 1) ::_exit(1);
      char go = 0;
      if (::read(release[0], &go, 1) != 1) ::_exit(1);
      if (::pwrite(fd, finally.data(), finally.size(), 0) < 0) ::_exit(1);
      if (::ftruncate(fd, static_cast<off_t>(finally.size())) != 0) ::_exit(1);
      ::_exit(0);
    }
    ::close(started[1]);
    ::close(release[0]);
    release_ = release[1];
    char byte = 0;
    if (child_ < 0 || ::read(started[0], &byte, 1) != 1)
      ADD_FAILURE() << "the holder did not start";
    ::close(started[0]);
  }
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  ~LockHolder() {
    if (release_ >= 0) release();
  }

  // Lets the child finish its writes and end; true when it did so cleanly.
  bool release() {
    const char byte = 1;
    const bool told = ::write(release_, &byte, 1) == 1;
    ::close(release_);
    release_ = -1;
    int status = 0;
    return told && child_ > 0 && ::waitpid(child_, &status, 0) == child_ && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
  }

 private:
  pid_t child_ = -1;
  int release_ = -1;
};

// An in-place rewrite holds the file's lock from its first byte to its last;
// the writer that a killed save leaves behind goes on without its parent. A
// read in the meantime (the next start-up, another copy of the program) must
// not take the new text's start with the old one's end: it gives up once the
// lock has stayed taken for kLockWait, so a writer that hangs does not hang
// the program, and reads the new text once the writer is done.
TEST(FileLock, ReadNeverTakesAFileHalfRewritten) {
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  const std::string oldText = "[RYOUKIN]\nFileSize=1000\nDefTimeJi=03\n";
  const std::string newText = "[SETTEI]\nDenwaKijyunRyoukin=12\n";
  WriteBytes(path, oldText);

  LockHolder writer(path, newText.substr(0, newText.size() / 2), newText);
  const FileText during = ReadFileText(path);
  EXPECT_EQ(during.status, ReadStatus::Unreadable);
  EXPECT_EQ(during.outcome.error, EWOULDBLOCK);
  EXPECT_TRUE(during.bytes.empty());

  ASSERT_TRUE(writer.release());
  const FileText after = ReadFileText(path);
  ASSERT_EQ(after.status, ReadStatus::Ok);
  EXPECT_EQ(after.bytes, newText);
}

// One in-place rewrite at a time; the second gives up without touching the
// file when the first does not end within kLockWait, and a later one goes
// ahead.
TEST(FileLock, InPlaceRewriteGivesUpOnALockThatStaysTaken) {
  RunWherePermissionsHold([] {
    TempDir dir;
    const std::string folder = dir.file("app");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    const std::string path = folder + "/ZOPTERAN.INI";
    const std::string oldText = "[S]\nk=1\n";
    WriteBytes(path, oldText);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    LockHolder other(path, oldText, oldText);
    const FileOutcome refused = ReplaceFile(path, "[S]\nk=2\n");
    EXPECT_EQ(refused.problem, FileProblem::Other);
    EXPECT_EQ(refused.error, EWOULDBLOCK);
    EXPECT_EQ(ReadBytes(path), oldText);

    ASSERT_TRUE(other.release());
    EXPECT_TRUE(ReplaceFile(path, "[S]\nk=2\n").ok());
    EXPECT_EQ(ReadBytes(path), "[S]\nk=2\n");
  });
}

}  // namespace
}  // namespace zopteran::platform
