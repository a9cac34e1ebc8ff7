#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace zopteran::platform {

// Why a file could not be read or written, in the few classes a user can act
// on; every other cause is Other with its error number.
enum class FileProblem {
  None,
  DiskFull,        // no space left, or the disk quota used up
  NoPermission,    // the file or its folder refuses this process
  ReadOnlyFile,    // the file may not be written, or it lies on a read-only file system
  SizeLimit,       // the process's file-size limit, or a file beyond kMaxReadBytes
  NotRegularFile,  // a folder, a FIFO, a device or a socket
  // A value the file's lines cannot hold (a line break in it): the file is
  // not written at all, rather than without that value.
  UnstorableValue,
  // A character that the file's code page 932 cannot hold: the file is not
  // written at all, rather than with the value changed.
  UnencodableValue,
  Other,
};

struct FileOutcome {
  FileProblem problem = FileProblem::None;
  int error = 0;  // the system's error number behind the problem, when there is one

  bool ok() const { return problem == FileProblem::None; }
  explicit operator bool() const { return ok(); }
  bool operator==(const FileOutcome&) const = default;
};

// The problem class of a system error number (0 gives None).
FileOutcome OutcomeOfError(int error);

// A settings file is a few kilobytes; anything larger is not one, and a read
// must end even on a file that grows without end.
inline constexpr std::size_t kMaxReadBytes = 1024 * 1024;

enum class ReadStatus {
  Ok,
  Missing,     // no such file, nor a folder for it
  Unreadable,  // it exists (or may) but cannot be opened or read, or is no regular file
};

struct FileText {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;    // the whole file when status is Ok
  FileOutcome outcome;  // why, when status is Unreadable
};

// How long a read or an in-place rewrite waits for the file's lock, which
// another copy's in-place rewrite holds, before it gives up (EWOULDBLOCK).
inline constexpr std::chrono::milliseconds kLockWait{2000};

// How long a temporary file of ours stays untouched before a later save may
// take it for one that a killed save left.
inline constexpr std::chrono::minutes kStaleTemporaryAge{5};

// Reads a regular file of at most kMaxReadBytes. Anything else (a FIFO, a
// device, a folder, a larger file) is Unreadable, and the test never blocks.
// A read waits only for an in-place rewrite under way (ReplaceFile) to end,
// and for at most kLockWait.
FileText ReadFileText(const std::string& path);

// Replaces the file's contents as a whole so that a crash, a kill or a full
// disk leaves either the old file or the new one: the bytes go into a
// temporary file in the same folder, which is flushed to disk, given the old
// file's permissions and renamed over it; then the folder is flushed. A link
// is followed, and the file it names is replaced (or created, when the link
// dangles). An existing file that we may not write, or that is no regular
// file, is left alone, as is everything when any step fails. What the file
// is, is decided on the descriptor opened (without following a link put at
// the name after the links were followed, and without waiting on a FIFO):
// a file that turns into a FIFO, a device or a link after any look at its
// name is refused as no regular file, and never written into nor replaced.
// Temporary files of this naming that a killed process left in the folder
// are removed once their process is gone and they are older than
// kStaleTemporaryAge.
//
// Where the folder refuses new files but the file itself is writable, the file
// is rewritten in place: only once its new length is known to fit (the
// file-size limit, space reserved on the disk), by a child process that a
// kill of this one does not stop, and with the old bytes put back when a
// write fails all the same; the file written is the one opened and looked
// at. It waits at most kLockWait for another in-place rewrite to end.
FileOutcome ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace zopteran::platform
