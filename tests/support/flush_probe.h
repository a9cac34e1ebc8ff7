#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zopteran::testing {

// What a process linked with the probe asked of the system: the probe
// defines fsync() and rename() in the test binary itself, so the calls that
// the (static) platform library makes reach these definitions, which record
// them and then make the real system call. The records live in memory shared
// with every child forked while a probe is open, so a flush made by a child
// process is seen too. Only async-signal-safe calls are made on the way, as
// a child of a threaded program may only make those.
struct SystemCall {
  enum Kind { Fsync, Rename } kind;
  pid_t pid = 0;
  // Fsync: the descriptor's file as /proc names it; Rename: the two paths.
  std::string path;
  std::string to;
  // Fsync: what the descriptor held when it was flushed.
  bool folder = false;
  off_t size = 0;
  std::uint64_t hash = 0;
  int failedWith = 0;  // the error the call gave back, 0 when it succeeded
};

// The hash the probe takes of a flushed file's bytes.
std::uint64_t BytesHash(const std::string& bytes);

// Records the calls while it lives; one at a time.
class FlushProbe {
 public:
  FlushProbe();
  FlushProbe(const FlushProbe&) = delete;
  FlushProbe& operator=(const FlushProbe&) = delete;
  ~FlushProbe();

  // The next `count` flushes of regular files flush and then fail with
  // `error`, as a write-back error that only fsync reports does.
  void failFileFlushes(int count, int error);

  std::vector<SystemCall> calls() const;
};

// `path` with its folders' links resolved, as /proc names an open file.
std::string RealPath(const std::string& path);

// Whether `calls` replaced the file at `path` with `bytes` by a new file that
// this process flushed with those bytes in it before renaming it over
// `path`, and then flushed the folder that the rename changed.
::testing::AssertionResult ReplacedDurably(const std::vector<SystemCall>& calls,
                                           const std::string& path, const std::string& bytes);

// Whether `calls` rewrote the file at `path` where it is, with no rename, and
// its last flush, made by a child process, succeeded with `bytes` in it.
::testing::AssertionResult RewrittenInPlaceDurably(const std::vector<SystemCall>& calls,
                                                   const std::string& path,
                                                   const std::string& bytes);

}  // namespace zopteran::testing
