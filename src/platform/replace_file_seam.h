#pragma once

#include <string>

namespace zopteran::platform {

// For tests: a function ReplaceFile calls with the path it is about to open,
// after every look at that path by name (the read of the file, the links
// followed), so that a test can put something else there in between. None
// (nullptr) unless a test sets one.
using BeforeReplaceOpen = void (*)(const std::string& path);
void SetBeforeReplaceOpen(BeforeReplaceOpen hook);

}  // namespace zopteran::platform
