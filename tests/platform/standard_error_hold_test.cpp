#include "platform/standard_error_hold.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "test_files.h"

namespace zopteran::platform {
namespace {

// Standard error pointed at a file of the test's own for the test's length,
// so that what reaches descriptor 2 can be read back from the disk.
class StandardErrorHoldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_.file("stderr");
    const int file = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    std::fflush(stderr);
    original_ = dup(STDERR_FILENO);
    ASSERT_GE(dup2(file, STDERR_FILENO), 0);
    close(file);
  }
  void TearDown() override {
    std::fflush(stderr);
    dup2(original_, STDERR_FILENO);
    close(original_);
  }
  // What the file behind standard error holds.
  std::string written() const { return testing::ReadBytes(path_); }
  static void say(const char* text) {
    // Straight to the descriptor, as a library below Qt writes.
    ASSERT_GT(write(STDERR_FILENO, text, std::char_traits<char>::length(text)), 0);
  }

  testing::TempDir folder_;
  std::string path_;
  int original_ = -1;
};

TEST_F(StandardErrorHoldTest, HeldWordsComeOutOnReleaseInTheirOrder) {
  say("before\n");
  {
    StandardErrorHold hold;
    say("held one\n");
    std::fputs("held two\n", stderr);
    EXPECT_EQ(written(), "before\n");
    hold.release();
    say("after\n");
  }
  EXPECT_EQ(written(), "before\nheld one\nheld two\nafter\n");
}

TEST_F(StandardErrorHoldTest, DiscardedWordsNeverComeOut) {
  StandardErrorHold hold;
  say("dropped\n");
  hold.discard();
  say("own line\n");
  hold.release();  // nothing is held any more
  EXPECT_EQ(written(), "own line\n");
}

TEST_F(StandardErrorHoldTest, TheEndOfTheHoldReleases) {
  {
    StandardErrorHold hold;
    say("kept\n");
  }
  EXPECT_EQ(written(), "kept\n");
}

}  // namespace
}  // namespace zopteran::platform
