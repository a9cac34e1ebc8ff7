#include "platform/program_path.h"

#include <filesystem>
#include <system_error>

namespace zopteran::platform {

std::string ProgramFolder() {
  std::error_code ec;
  // /proc/self/exe already names the real file; canonical() resolves any
  // link left in the folders above it.
  const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) return {};
  return exe.parent_path().string();
}

}  // namespace zopteran::platform
