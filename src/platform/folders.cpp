#include "platform/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/file_io.h"

namespace zopteran::platform {
namespace {

std::string HomeFromPasswd() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
      !found->pw_dir) {
    return {};
  }
  return found->pw_dir;
}

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string UserConfigFolderFrom(const char* xdgConfigHome, const char* home) {
  // Relative values are to be ignored: they would depend on the working folder.
  if (xdgConfigHome && xdgConfigHome[0] == '/') {
    return WithoutTrailingSlashes(xdgConfigHome) + "/zopteran";
  }
  if (home && home[0] == '/') return WithoutTrailingSlashes(home) + "/.config/zopteran";
  return {};
}

std::string UserConfigFolder() {
  const char* home = std::getenv("HOME");
  std::string fallbackHome;
  if (!home || home[0] != '/') {
    fallbackHome = HomeFromPasswd();
    home = fallbackHome.c_str();
  }
  return UserConfigFolderFrom(std::getenv("XDG_CONFIG_HOME"), home);
}

bool FolderCanHoldWritableFile(const std::string& folder) {
  if (folder.empty()) return false;
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string probe =
        folder + "/.zopteran-probe-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      ::unlink(probe.c_str());
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

bool FileCanBeWritten(const std::string& path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool FileCanBeRead(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  const bool readable = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                        static_cast<std::size_t>(st.st_size) <= kMaxReadBytes;
  ::close(fd);
  return readable;
}

bool FileNamesFolder(const std::string& marker, const std::string& folder) {
  // The settings file's own read: only a plain file, never waiting on a pipe
  // put there, which would hold up the start-up.
  const FileText marked = ReadFileText(marker);
  if (marked.status != ReadStatus::Ok) return false;
  const std::string named = marked.bytes.substr(0, marked.bytes.find('\n'));
  if (named.empty() || named.front() != '/') return false;
  std::error_code ec;
  // The same folder, not the same text: the program folder arrives with its
  // links resolved, while the marker keeps the path as it was installed.
  return std::filesystem::equivalent(named, folder, ec) && !ec;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

FileOutcome MakeFolders(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::error_code kindError;
  if (std::filesystem::is_directory(folder, kindError)) return {};
  // Something that is no folder stands in the way.
  if (!ec || ec == std::errc::file_exists) return OutcomeOfError(ENOTDIR);
  return OutcomeOfError(ec.value());
}

}  // namespace zopteran::platform
