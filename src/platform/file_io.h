#pragma once

#include <string>
#include <string_view>

namespace zopteran::platform {

enum class ReadStatus {
  Ok,
  Missing,     // no such file
  Unreadable,  // it exists (or may) but cannot be opened or read
};

struct FileText {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;  // the whole file when status is Ok
};

FileText ReadFileText(const std::string& path);

// Replaces the file's contents as a whole so that a crash, a kill or a full
// disk leaves either the old file or the new one: the bytes go into a
// temporary file in the same folder, which is flushed to disk, given the old
// file's permissions and renamed over it; then the folder is flushed. A link
// is followed, and the file it names is replaced. An existing file that we
// may not write is left alone (false), as is everything when any step fails.
//
// Where the folder refuses new files but the file itself is writable, the file
// is rewritten in place and flushed instead: not atomic, but the only way to
// keep such a file current.
bool ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace zopteran::platform
