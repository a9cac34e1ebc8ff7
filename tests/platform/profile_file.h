#pragma once

#include <string>

#include "platform/file_io.h"
#include "platform/private_profile.h"

namespace zopteran::platform::testing {

// One write, through the routine a save goes through.
inline FileOutcome WriteOne(const std::string& path, std::string section, std::string key,
                            std::string value) {
  const ProfileWrite write{std::move(section), std::move(key), std::move(value)};
  return WriteProfileStrings(path, {&write, 1});
}

// One value as a load reads it: the file read whole (a missing or
// unreadable one as an empty text), the value found in that text.
inline std::string ReadOne(const std::string& path, std::string_view section, std::string_view key,
                           std::string_view defaultText, int size) {
  return ProfileStringFromText(ReadFileText(path).bytes, section, key, defaultText, size);
}

}  // namespace zopteran::platform::testing
