#include "platform/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace zopteran::platform {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

// Written once, before any handler can run, and read only by the handler.
volatile sig_atomic_t writeEnd = -1;
// Which of kSignals have the handler; the others were ignored from outside.
volatile sig_atomic_t handled[kSignalCount] = {};
int readEnd = -1;

// Only async-signal-safe calls here: write and sigaction.
void OnTerminationSignal(int signal) {
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(signal);
  // A full pipe already holds a request; the byte is not needed then.
  [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  for (int i = 0; i < kSignalCount; ++i) {
    if (handled[i]) ::sigaction(kSignals[i], &byDefault, nullptr);
    handled[i] = 0;
  }
  errno = savedErrno;
}

}  // namespace

int WatchTerminationSignals() {
  if (readEnd < 0) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    readEnd = ends[0];
    writeEnd = ends[1];
  }
  struct sigaction handler {};
  handler.sa_handler = OnTerminationSignal;
  sigemptyset(&handler.sa_mask);
  // The other two wait while the handler runs, so it resets all three
  // before any of them can reach it again.
  for (const int each : kSignals) sigaddset(&handler.sa_mask, each);
  // A system call that the signal interrupts goes on by itself.
  handler.sa_flags = SA_RESTART;
  for (int i = 0; i < kSignalCount; ++i) {
    struct sigaction before {};
    if (::sigaction(kSignals[i], nullptr, &before) != 0) return -1;
    // Ignored by whoever started the program (nohup for SIGHUP, a shell's
    // background job for SIGINT): it was asked not to end by this one.
    if (before.sa_handler == SIG_IGN) continue;
    if (::sigaction(kSignals[i], &handler, nullptr) != 0) return -1;
    handled[i] = 1;
  }
  return readEnd;
}

int TakeTerminationSignal(int fromEnd) {
  int last = 0;
  unsigned char bytes[64];
  for (;;) {
    const ssize_t got = ::read(fromEnd, bytes, sizeof bytes);
    if (got > 0) {
      last = bytes[got - 1];
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      return last;
    }
  }
}

}  // namespace zopteran::platform
