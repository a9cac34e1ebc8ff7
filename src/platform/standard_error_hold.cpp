#include "platform/standard_error_hold.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zopteran::platform {

StandardErrorHold::StandardErrorHold() {
  std::fflush(stderr);
  held_ = memfd_create("zopteran-held-stderr", MFD_CLOEXEC);
  if (held_ < 0) return;
  saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  if (saved_ < 0 || dup2(held_, STDERR_FILENO) < 0) {
    if (saved_ >= 0) close(saved_);
    close(held_);
    saved_ = held_ = -1;
  }
}

StandardErrorHold::~StandardErrorHold() {
  release();
}

std::string StandardErrorHold::restore() {
  std::string text;
  if (held_ < 0) return text;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
  char buffer[4096];
  for (off_t at = 0;;) {
    const ssize_t got = pread(held_, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    text.append(buffer, static_cast<std::size_t>(got));
    at += got;
  }
  close(held_);
  saved_ = held_ = -1;
  return text;
}

void StandardErrorHold::release() {
  const std::string text = restore();
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t put = write(STDERR_FILENO, text.data() + done, text.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
}

void StandardErrorHold::discard() {
  restore();
}

}  // namespace zopteran::platform
