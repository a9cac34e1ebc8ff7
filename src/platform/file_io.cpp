#include "platform/file_io.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

#include "platform/folders.h"
#include "platform/replace_file_seam.h"

namespace zopteran::platform {
namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd& operator=(Fd&&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Close reports write-back failures on some file systems, so it is checked.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// 0 when every byte was written at `offset`, else the error number. Only
// calls that are safe in a child process of a threaded program.
int WriteAllAt(int fd, const char* data, std::size_t size, off_t offset) {
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, data, size, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    data += n;
    size -= static_cast<std::size_t>(n);
    offset += n;
  }
  return 0;
}

std::string NameOf(const std::string& path) {
  return path.substr(path.rfind('/') + 1);
}

// 0 or the error number.
int FlushFile(int fd) {
  return ::fsync(fd) == 0 ? 0 : errno;
}

// The lock of `fd` (LOCK_SH or LOCK_EX), taken without blocking and tried
// again until kLockWait has passed: a lock that a hung writer holds, or a
// network file system that does not answer, must not freeze the program. 0,
// EWOULDBLOCK when the lock stayed taken, or the error of a file system
// that has no locks.
int LockWithin(int fd, int operation) {
  const auto deadline = std::chrono::steady_clock::now() + kLockWait;
  for (;;) {
    if (::flock(fd, operation | LOCK_NB) == 0) return 0;
    const int error = errno;
    if (error == EINTR) continue;
    if (error != EWOULDBLOCK) return error;
    if (std::chrono::steady_clock::now() >= deadline) return EWOULDBLOCK;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const std::string& folder) {
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return;
  ::fsync(dir.get());
}

// The path at the end of a chain of links: the file a write must replace, so
// that the links stay links. A dangling link gives the missing file it names,
// which the write then creates. 0 in `error` unless the chain loops.
std::string FollowLinks(std::string path, int& error) {
  error = 0;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0 || static_cast<std::size_t>(n) >= target.size()) return path;
    target.resize(static_cast<std::size_t>(n));
    path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
  }
  error = ELOOP;
  return path;
}

std::string TemporaryPrefix(const std::string& name) {
  return "." + name + ".tmp-";
}

// The process id in a temporary file name of ours for `name`
// (".<name>.tmp-<pid>-<n>"), or 0 when the name is not one.
pid_t TemporaryOwner(std::string_view entry, const std::string& name) {
  const std::string prefix = TemporaryPrefix(name);
  if (entry.substr(0, prefix.size()) != prefix) return 0;
  entry.remove_prefix(prefix.size());
  const auto dash = entry.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == entry.size()) return 0;
  const std::string_view pid = entry.substr(0, dash);
  const std::string_view counter = entry.substr(dash + 1);
  if (counter.find_first_not_of("0123456789") != std::string_view::npos) return 0;
  long value = 0;
  const auto [end, ec] = std::from_chars(pid.data(), pid.data() + pid.size(), value);
  if (ec != std::errc{} || end != pid.data() + pid.size() || value <= 0 || value > INT_MAX) {
    return 0;
  }
  return static_cast<pid_t>(value);
}

// A save that was killed leaves its temporary file behind for good; the
// next one takes away those whose process is gone, and only those: a live
// process may still be about to rename its file. A process id says nothing
// across PID namespaces (a sandboxed copy sharing the home folder sees other
// ids), so the file must also have been left alone for kStaleTemporaryAge,
// far longer than any save takes.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
  const auto now = std::filesystem::file_time_type::clock::now();
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string entry = it->path().filename().string();
    const pid_t owner = TemporaryOwner(entry, name);
    if (owner == 0 || ::kill(owner, 0) == 0 || errno != ESRCH) continue;
    std::error_code timeError;
    const auto written = std::filesystem::last_write_time(it->path(), timeError);
    if (timeError || now - written < kStaleTemporaryAge) continue;
    ::unlink((folder + "/" + entry).c_str());
  }
}

Fd CreateTemporary(const std::string& target, std::string& tempPath) {
  static unsigned counter = 0;
  const std::string prefix = FolderOf(target) + "/" + TemporaryPrefix(NameOf(target));
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = prefix + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    Fd fd(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.valid() || errno != EEXIST) return fd;
  }
  return Fd(-1);
}

// A write beyond the file-size limit would stop the program with SIGXFSZ, or
// end short halfway: it is refused before anything is written.
bool BeyondFileSizeLimit(std::size_t size) {
  rlimit limit{};
  return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
         size > limit.rlim_cur;
}

// Overwrites the file with `bytes`, in the child process of RewriteInPlace;
// the old bytes go back when a write fails. Returns 0 or the error number.
// Only calls that are safe after fork() in a threaded program.
int OverwriteKeepingOld(int fd, std::string_view bytes, std::string_view old,
                        const sigset_t& mask) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  // A ^C or a hang-up meant for the program must not cut the file in half.
  for (const int sig : {SIGXFSZ, SIGINT, SIGHUP, SIGTERM, SIGQUIT}) {
    ::sigaction(sig, &ignore, nullptr);
  }
  ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
  int error = WriteAllAt(fd, bytes.data(), bytes.size(), 0);
  if (error == 0 && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  // Best effort: there is no one left to tell when putting them back fails too.
  if (error != 0 && WriteAllAt(fd, old.data(), old.size(), 0) == 0 &&
      ::ftruncate(fd, static_cast<off_t>(old.size())) == 0) {
    ::fsync(fd);
  }
  return error;
}

BeforeReplaceOpen beforeReplaceOpen = nullptr;

// Every open of a file that a save is to replace: a FIFO must not hang it,
// a terminal must not become the program's, and a link put at the name
// after the links were followed is not followed.
constexpr int kLookFlags = O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC;

// The file at `target` that a save replaces, decided on the descriptor
// opened, never on the name: a file swapped for a FIFO, a device or a link
// after any look at its name is refused for what it is then.
struct Existing {
  Fd fd;  // for reading and writing; invalid when missing or refused
  struct stat st;
  FileOutcome refused;  // why it may not be replaced; None when it may, or is missing
};

Existing Refused(FileOutcome why) {
  return {Fd(-1), {}, why};
}

Existing OpenExisting(const std::string& target) {
  Fd fd(::open(target.c_str(), O_RDWR | kLookFlags));
  struct stat st {};
  if (!fd.valid()) {
    const int error = errno;
    switch (error) {
      case ENOENT:
        return Refused({});
      case ELOOP:   // a link at the name
      case ENXIO:   // a socket, or a device without its driver
      case ENODEV:  // a device
        return Refused({FileProblem::NotRegularFile, error});
      case EACCES:
      case EPERM:
      case EROFS: {
        // A read-only settings file stays as it is, as the classic routines
        // leave it; one that is no regular file is told as such.
        const Fd look(::open(target.c_str(), O_RDONLY | kLookFlags));
        if (look.valid() && ::fstat(look.get(), &st) == 0 && !S_ISREG(st.st_mode)) {
          return Refused({FileProblem::NotRegularFile, 0});
        }
        return Refused({FileProblem::ReadOnlyFile, error});
      }
      default:
        return Refused(OutcomeOfError(error));
    }
  }
  if (::fstat(fd.get(), &st) != 0) return Refused(OutcomeOfError(errno));
  if (!S_ISREG(st.st_mode)) return Refused({FileProblem::NotRegularFile, 0});
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  return {std::move(fd), st, {}};
}

// Rewrites the file open at `fd` (for reading and writing, already known
// to be a regular file): the descriptor the save looked at is the one
// written, whatever stands at its name by now.
FileOutcome RewriteInPlace(Fd fd, std::string_view bytes) {
  struct stat st {};
  // One in-place writer at a time, also across processes: the child of a
  // killed save may still be writing.
  if (const int error = LockWithin(fd.get(), LOCK_EX); error != 0) return OutcomeOfError(error);
  if (::fstat(fd.get(), &st) != 0) return OutcomeOfError(errno);

  std::string old(static_cast<std::size_t>(st.st_size), '\0');
  for (std::size_t done = 0; done < old.size();) {
    const ssize_t n =
        ::pread(fd.get(), old.data() + done, old.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return OutcomeOfError(errno);
    if (n == 0) {
      old.resize(done);
      break;
    }
    done += static_cast<std::size_t>(n);
  }

  // The room for the new bytes is taken before the first of them is written,
  // so that a full disk leaves the file untouched. Where the file system
  // cannot reserve, the old bytes are the way back.
  if (bytes.size() > old.size() &&
      ::fallocate(fd.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
      errno != EOPNOTSUPP && errno != ENOSYS) {
    return OutcomeOfError(errno);
  }

  // A kill of this process must not stop the writes halfway: a child does
  // them, holding the lock, and ends on its own. Signals wait until the child
  // ignores them, so none reaches the program's own handlers in the child.
  sigset_t all;
  sigset_t mask;
  ::sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &mask);
  const pid_t writer = ::fork();
  const int forkError = errno;
  if (writer == 0) ::_exit(OverwriteKeepingOld(fd.get(), bytes, old, mask));
  ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
  if (writer < 0) return OutcomeOfError(forkError);
  int status = 0;
  while (::waitpid(writer, &status, 0) < 0) {
    if (errno != EINTR) return OutcomeOfError(errno);
  }
  if (!WIFEXITED(status)) return OutcomeOfError(EIO);
  if (WEXITSTATUS(status) != 0) return OutcomeOfError(WEXITSTATUS(status));
  return fd.close() ? FileOutcome{} : OutcomeOfError(errno);
}

}  // namespace

FileOutcome OutcomeOfError(int error) {
  switch (error) {
    case 0:
      return {};
    case ENOSPC:
    case EDQUOT:
      return {FileProblem::DiskFull, error};
    case EACCES:
    case EPERM:
      return {FileProblem::NoPermission, error};
    case EROFS:
      return {FileProblem::ReadOnlyFile, error};
    case EFBIG:
      return {FileProblem::SizeLimit, error};
    case EISDIR:
      return {FileProblem::NotRegularFile, error};
    default:
      return {FileProblem::Other, error};
  }
}

void SetBeforeReplaceOpen(BeforeReplaceOpen hook) {
  beforeReplaceOpen = hook;
}

FileText ReadFileText(const std::string& path) {
  FileText result;
  const auto unreadable = [&result](FileOutcome why) {
    result.status = ReadStatus::Unreadable;
    result.bytes.clear();
    result.outcome = why;
    return result;
  };
  // Without O_NONBLOCK the open of a FIFO waits for a writer that never comes.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.valid()) {
    // A plain file where a folder of the path should be: no such file either.
    if (errno == ENOENT || errno == ENOTDIR) return result;
    return unreadable(OutcomeOfError(errno));
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return unreadable(OutcomeOfError(errno));
  if (!S_ISREG(st.st_mode)) return unreadable({FileProblem::NotRegularFile, 0});
  if (static_cast<std::size_t>(st.st_size) > kMaxReadBytes) {
    return unreadable({FileProblem::SizeLimit, EFBIG});
  }
  ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
  // An in-place rewrite (of another process, or the writer a killed one left
  // behind) may be halfway through: its lock is waited for, so that a read
  // never takes the start of the new text and the end of the old one; a
  // rewrite that does not end within kLockWait leaves the file unread. Where
  // the file system has no locks, the read goes ahead without one.
  if (LockWithin(fd.get(), LOCK_SH) == EWOULDBLOCK) {
    return unreadable(OutcomeOfError(EWOULDBLOCK));
  }
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return unreadable(OutcomeOfError(errno));
    }
    if (n == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(n));
    // It may grow while it is read.
    if (result.bytes.size() > kMaxReadBytes) return unreadable({FileProblem::SizeLimit, EFBIG});
  }
  result.status = ReadStatus::Ok;
  return result;
}

FileOutcome ReplaceFile(const std::string& path, std::string_view bytes) {
  int loop = 0;
  const std::string target = FollowLinks(path, loop);
  if (loop != 0) return OutcomeOfError(loop);
  if (BeyondFileSizeLimit(bytes.size())) return OutcomeOfError(EFBIG);

  if (beforeReplaceOpen != nullptr) beforeReplaceOpen(target);
  Existing existing = OpenExisting(target);
  if (!existing.refused.ok()) return existing.refused;
  const bool exists = existing.fd.valid();
  const struct stat& old = existing.st;

  RemoveStaleTemporaries(FolderOf(target), NameOf(target));
  std::string tempPath;
  Fd fd = CreateTemporary(target, tempPath);
  if (!fd.valid()) {
    const int error = errno;
    if (exists && (error == EACCES || error == EPERM)) {
      return RewriteInPlace(std::move(existing.fd), bytes);
    }
    return OutcomeOfError(error);
  }

  int error = 0;
  if (exists) {
    // Best effort: only a privileged process can give the file back to its owner.
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      [[maybe_unused]] const int ignored = ::fchown(fd.get(), old.st_uid, old.st_gid);
    }
    if (::fchmod(fd.get(), old.st_mode & 07777) != 0) error = errno;
  }
  if (error == 0) error = WriteAllAt(fd.get(), bytes.data(), bytes.size(), 0);
  if (error == 0) error = FlushFile(fd.get());
  if (!fd.close() && error == 0) error = errno;
  if (error == 0 && ::rename(tempPath.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(tempPath.c_str());
    return OutcomeOfError(error);
  }
  SyncFolder(FolderOf(target));
  return {};
}

}  // namespace zopteran::platform
