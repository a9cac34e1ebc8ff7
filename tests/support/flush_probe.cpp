#include "flush_probe.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>

namespace zopteran::testing {
namespace {

constexpr std::size_t kPathRoom = 1024;
constexpr int kRecordRoom = 512;

struct Record {
  SystemCall::Kind kind;
  pid_t pid;
  char path[kPathRoom];
  char to[kPathRoom];
  bool folder;
  off_t size;
  std::uint64_t hash;
  int failedWith;
};

// Atomics in memory shared across fork(): lock-free ones work between processes.
struct Shared {
  std::atomic<int> next;
  std::atomic<int> failuresLeft;
  int failError;
  Record records[kRecordRoom];
};
static_assert(std::atomic<int>::is_always_lock_free);

Shared* shared = nullptr;

constexpr std::uint64_t kHashStart = 14695981039346656037ull;

std::uint64_t AddToHash(std::uint64_t hash, const char* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    hash = (hash ^ static_cast<unsigned char>(data[i])) * 1099511628211ull;
  }
  return hash;
}

void CopyText(char (&into)[kPathRoom], const char* from) {
  std::size_t i = 0;
  for (; from != nullptr && from[i] != '\0' && i + 1 < kPathRoom; ++i) into[i] = from[i];
  into[i] = '\0';
}

Record* NewRecord(SystemCall::Kind kind) {
  const int at = shared->next.fetch_add(1);
  if (at >= kRecordRoom) return nullptr;
  Record* record = &shared->records[at];
  record->kind = kind;
  record->pid = ::getpid();
  record->path[0] = record->to[0] = '\0';
  return record;
}

bool TakeFailure() {
  int left = shared->failuresLeft.load();
  while (left > 0 && !shared->failuresLeft.compare_exchange_weak(left, left - 1)) {
  }
  return left > 0;
}

// The file's name and what it holds, read through the descriptor itself.
void DescribeFile(int fd, Record& record) {
  // No snprintf: it is not safe after fork() in a threaded program.
  char link[32] = "/proc/self/fd/";
  char digits[12];
  int count = 0;
  for (unsigned value = static_cast<unsigned>(fd); count == 0 || value > 0; value /= 10) {
    digits[count++] = static_cast<char>('0' + value % 10);
  }
  std::size_t end = 14;
  while (count > 0) link[end++] = digits[--count];
  link[end] = '\0';
  const ssize_t n = ::readlink(link, record.path, kPathRoom - 1);
  record.path[n > 0 ? n : 0] = '\0';
  struct stat st {};
  if (::fstat(fd, &st) != 0) return;
  record.folder = S_ISDIR(st.st_mode);
  if (!S_ISREG(st.st_mode)) return;
  record.size = st.st_size;
  // Opened anew for reading: the descriptor may be open for writing only.
  const int reader = ::open(link, O_RDONLY | O_CLOEXEC);
  if (reader < 0) return;
  std::uint64_t hash = kHashStart;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(reader, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    hash = AddToHash(hash, buffer, static_cast<std::size_t>(got));
  }
  ::close(reader);
  record.hash = hash;
}

}  // namespace

std::uint64_t BytesHash(const std::string& bytes) {
  return AddToHash(kHashStart, bytes.data(), bytes.size());
}

FlushProbe::FlushProbe() {
  if (shared != nullptr) throw std::logic_error("one flush probe at a time");
  void* memory =
      ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
  shared = new (memory) Shared{};
}

FlushProbe::~FlushProbe() {
  Shared* old = shared;
  shared = nullptr;
  old->~Shared();
  ::munmap(old, sizeof(Shared));
}

void FlushProbe::failFileFlushes(int count, int error) {
  shared->failError = error;
  shared->failuresLeft.store(count);
}

std::vector<SystemCall> FlushProbe::calls() const {
  std::vector<SystemCall> calls;
  const int count = std::min(shared->next.load(), kRecordRoom);
  for (int i = 0; i < count; ++i) {
    const Record& r = shared->records[i];
    calls.push_back({r.kind, r.pid, r.path, r.to, r.folder, r.size, r.hash, r.failedWith});
  }
  return calls;
}

std::string RealPath(const std::string& path) {
  std::error_code ec;
  const auto real = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : real.string();
}

namespace {

std::string Describe(const std::vector<SystemCall>& calls) {
  std::string text = "\nthe calls seen:";
  for (const SystemCall& call : calls) {
    text += "\n  " + std::to_string(call.pid) +
            (call.kind == SystemCall::Rename
                 ? " rename " + call.path + " -> " + call.to
                 : " fsync " + call.path + " size " + std::to_string(call.size) + " error " +
                       std::to_string(call.failedWith));
  }
  return text;
}

bool Holds(const SystemCall& call, const std::string& bytes) {
  return !call.folder && call.failedWith == 0 && call.size == static_cast<off_t>(bytes.size()) &&
         call.hash == BytesHash(bytes);
}

}  // namespace

::testing::AssertionResult ReplacedDurably(const std::vector<SystemCall>& calls,
                                           const std::string& path, const std::string& bytes) {
  const std::string target = RealPath(path);
  std::size_t renames = 0;
  std::size_t renameAt = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].kind == SystemCall::Rename && RealPath(calls[i].to) == target) {
      ++renames;
      renameAt = i;
    }
  }
  if (renames != 1) {
    return ::testing::AssertionFailure()
           << renames << " renames onto " << target << " instead of one" << Describe(calls);
  }
  const SystemCall& rename = calls[renameAt];
  const std::string temporary = RealPath(rename.path);
  if (RealPath(std::filesystem::path(temporary).parent_path()) !=
      RealPath(std::filesystem::path(target).parent_path())) {
    return ::testing::AssertionFailure()
           << "the new file " << temporary << " is not in the folder of " << target;
  }
  // The last flush of the new file before the rename must have seen all of it.
  const SystemCall* fileFlush = nullptr;
  for (std::size_t i = 0; i < renameAt; ++i) {
    if (calls[i].kind == SystemCall::Fsync && calls[i].path == temporary &&
        calls[i].pid == rename.pid) {
      fileFlush = &calls[i];
    }
  }
  if (fileFlush == nullptr || !Holds(*fileFlush, bytes)) {
    return ::testing::AssertionFailure()
           << "no flush of " << temporary << " holding the " << bytes.size()
           << " new bytes before its rename" << Describe(calls);
  }
  const std::string folder = RealPath(std::filesystem::path(target).parent_path());
  for (std::size_t i = renameAt + 1; i < calls.size(); ++i) {
    if (calls[i].kind == SystemCall::Fsync && calls[i].folder && calls[i].path == folder &&
        calls[i].pid == rename.pid) {
      return ::testing::AssertionSuccess();
    }
  }
  return ::testing::AssertionFailure()
         << "no flush of the folder " << folder << " after the rename" << Describe(calls);
}

::testing::AssertionResult RewrittenInPlaceDurably(const std::vector<SystemCall>& calls,
                                                   const std::string& path,
                                                   const std::string& bytes) {
  const std::string target = RealPath(path);
  for (const SystemCall& call : calls) {
    if (call.kind == SystemCall::Rename) {
      return ::testing::AssertionFailure() << "a rename in an in-place rewrite" << Describe(calls);
    }
  }
  // The last flush of the file must have seen all of the new bytes.
  const SystemCall* last = nullptr;
  for (const SystemCall& call : calls) {
    if (call.kind == SystemCall::Fsync && call.path == target) last = &call;
  }
  if (last == nullptr || !Holds(*last, bytes)) {
    return ::testing::AssertionFailure() << "the last flush of " << target << " did not hold the "
                                         << bytes.size() << " bytes" << Describe(calls);
  }
  if (last->pid == ::getpid()) {
    return ::testing::AssertionFailure() << "the file was flushed by the saving process itself, "
                                            "not by the child that writes it";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zopteran::testing

using zopteran::testing::shared;
using zopteran::testing::SystemCall;

// The definitions the platform library's calls bind to, in place of the C
// library's.
extern "C" int fsync(int fd) {
  const int result = ::syscall(SYS_fsync, fd) == 0 ? 0 : errno;
  if (shared == nullptr) return result == 0 ? 0 : -1;
  int reported = result;
  if (auto* record = zopteran::testing::NewRecord(SystemCall::Fsync)) {
    zopteran::testing::DescribeFile(fd, *record);
    if (reported == 0 && !record->folder && zopteran::testing::TakeFailure()) {
      reported = shared->failError;
    }
    record->failedWith = reported;
  }
  if (reported == 0) return 0;
  errno = reported;
  return -1;
}

extern "C" int rename(const char* from, const char* to) noexcept {
  if (shared != nullptr) {
    if (auto* record = zopteran::testing::NewRecord(SystemCall::Rename)) {
      zopteran::testing::CopyText(record->path, from);
      zopteran::testing::CopyText(record->to, to);
    }
  }
  return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}
