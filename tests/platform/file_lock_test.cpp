#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/file_io.h"
#include "test_files.h"

namespace zopteran::platform {
namespace {

using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

// An in-place rewrite holds the file's lock from its first byte to its last;
// the writer that a killed save leaves behind goes on without its parent. A
// read in the meantime (the next start-up, another copy of the program) must
// not take the new text's start with the old one's end.
TEST(FileLock, ReadWaitsForAnInPlaceRewriteUnderWay) {
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  const std::string oldText = "[RYOUKIN]\nFileSize=1000\nDefTimeJi=03\n";
  const std::string newText = "[SETTEI]\nDenwaKijyunRyoukin=12\n";
  WriteBytes(path, oldText);

  int started[2];
  ASSERT_EQ(::pipe(started), 0);
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    ::close(started[0]);
    const int fd = ::open(path.c_str(), O_RDWR);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
    // Half of the new text over the old one, as a write cut short leaves it.
    if (::pwrite(fd, newText.data(), newText.size() / 2, 0) < 0) ::_exit(1);
    const char byte = 1;
    if (::write(started[1], &byte, 1) != 1) ::_exit(1);
    // Only a read that does not wait can see the half-written file.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (::pwrite(fd, newText.data(), newText.size(), 0) < 0) ::_exit(1);
    if (::ftruncate(fd, static_cast<off_t>(newText.size())) != 0) ::_exit(1);
    ::_exit(0);
  }
  ::close(started[1]);
  char byte = 0;
  ASSERT_EQ(::read(started[0], &byte, 1), 1) << "the writer did not start";
  ::close(started[0]);

  const FileText read = ReadFileText(path);

  int status = 0;
  ASSERT_EQ(::waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(read.status, ReadStatus::Ok);
  EXPECT_EQ(read.bytes, newText);
}

}  // namespace
}  // namespace zopteran::platform
