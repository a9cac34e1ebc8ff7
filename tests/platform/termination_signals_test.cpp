#include "platform/termination_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace zopteran::platform {
namespace {

constexpr int kRequests[] = {SIGTERM, SIGHUP, SIGINT};

bool HasDefaultAction(int signal) {
  struct sigaction now {};
  ::sigaction(signal, nullptr, &now);
  return now.sa_handler == SIG_DFL;
}

class TerminationSignalTest : public ::testing::TestWithParam<int> {};

// The request waits on the pipe for the event loop; all three signals are
// back at their default action, so a second request ends the program even
// if its shutdown hangs.
TEST_P(TerminationSignalTest, ReachesThePipeAndLeavesTheDefaultActionBehind) {
  const int readEnd = WatchTerminationSignals();
  ASSERT_GE(readEnd, 0);
  EXPECT_EQ(TakeTerminationSignal(readEnd), 0) << "nothing waits before a signal";
  for (const int each : kRequests) EXPECT_FALSE(HasDefaultAction(each)) << each;

  ASSERT_EQ(std::raise(GetParam()), 0);

  EXPECT_EQ(TakeTerminationSignal(readEnd), GetParam());
  EXPECT_EQ(TakeTerminationSignal(readEnd), 0) << "the byte is read once";
  for (const int each : kRequests) EXPECT_TRUE(HasDefaultAction(each)) << each;

  // Watched again (as a new program object would): the same pipe, armed.
  EXPECT_EQ(WatchTerminationSignals(), readEnd);
  for (const int each : kRequests) EXPECT_FALSE(HasDefaultAction(each)) << each;
  ASSERT_EQ(std::raise(SIGTERM), 0);
  EXPECT_EQ(TakeTerminationSignal(readEnd), SIGTERM);
}

INSTANTIATE_TEST_SUITE_P(Requests, TerminationSignalTest, ::testing::ValuesIn(kRequests),
                         [](const auto& row) {
                           switch (row.param) {
                             case SIGTERM:
                               return std::string("Term");
                             case SIGHUP:
                               return std::string("Hup");
                             default:
                               return std::string("Int");
                           }
                         });

// nohup ignores SIGHUP so that the program outlives its terminal: that
// stays so, also after another signal has reset the handled ones.
TEST(TerminationSignals, SignalIgnoredByWhoeverStartedTheProgramStaysIgnored) {
  ASSERT_NE(std::signal(SIGHUP, SIG_IGN), SIG_ERR);
  const int readEnd = WatchTerminationSignals();
  ASSERT_GE(readEnd, 0);
  ASSERT_EQ(std::raise(SIGHUP), 0);
  EXPECT_EQ(TakeTerminationSignal(readEnd), 0);
  ASSERT_EQ(std::raise(SIGTERM), 0);
  EXPECT_EQ(TakeTerminationSignal(readEnd), SIGTERM);
  struct sigaction now {};
  ::sigaction(SIGHUP, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_IGN);
  std::signal(SIGHUP, SIG_DFL);
}

// Reading never blocks the event loop, and a program started from this one
// does not inherit the pipe.
TEST(TerminationSignals, PipeNeitherBlocksNorOutlivesAnExec) {
  const int readEnd = WatchTerminationSignals();
  ASSERT_GE(readEnd, 0);
  EXPECT_TRUE(::fcntl(readEnd, F_GETFL) & O_NONBLOCK);
  EXPECT_TRUE(::fcntl(readEnd, F_GETFD) & FD_CLOEXEC);
}

}  // namespace
}  // namespace zopteran::platform
