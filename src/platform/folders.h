#pragma once

#include <string>

#include "platform/file_io.h"

namespace zopteran::platform {

// The user's configuration folder of this program: $XDG_CONFIG_HOME/zopteran,
// or ~/.config/zopteran when that is unset, empty or not absolute. Empty when
// neither it nor the home folder is known. It need not exist yet.
std::string UserConfigFolder();

// The same rule on given texts (null meaning unset), for the callers that
// must not depend on the environment.
std::string UserConfigFolderFrom(const char* xdgConfigHome, const char* home);

// Whether a new file can be created and written in `folder`, found out by
// creating one and removing it again.
bool FolderCanHoldWritableFile(const std::string& folder);

bool FileExists(const std::string& path);

// Whether this process may write the existing file at `path` (a link's
// target): its permissions allow it and its file system is not read-only.
bool FileCanBeWritten(const std::string& path);

// Whether a load could read the existing file at `path` whole: a regular
// file of at most kMaxReadBytes that this process may open for reading. The
// test never waits, not even on a FIFO.
bool FileCanBeRead(const std::string& path);

// Whether the first line of the file `marker` is an absolute path of `folder`
// itself, links and other spellings of the path resolved. False when the
// file is missing or unreadable, or names any other folder, such as the
// folder it was copied from.
bool FileNamesFolder(const std::string& marker, const std::string& folder);

// The folder holding `path`: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);

// Creates `folder` and the folders above it where missing. Fine when it
// exists afterwards; else why not (ENOTDIR where a plain file is in the way).
FileOutcome MakeFolders(const std::string& folder);

}  // namespace zopteran::platform
