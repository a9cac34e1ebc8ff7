#pragma once

#include <string>

namespace zopteran::platform {

// The folder that holds the running program's real file (links resolved),
// as an absolute path text. Empty when the system cannot tell.
std::string ProgramFolder();

}  // namespace zopteran::platform
