#pragma once

#include <string>
#include <string_view>

namespace zopteran::settings {

// Every read of the settings passes this size, so at most 9 characters of a
// stored text arrive.
inline constexpr int kReadSize = 10;

// One stored value as a read delivers it: the key's text, or the default when
// the file, the section or the key is missing, cut to size - 1 characters
// (UTF-8 characters, or code page 932 ones in a text that is not UTF-8) and
// ending before the first character of code 0. The bytes are the file's: what
// they are shown as is for the windows to decide.
std::string ReadIniValue(const std::string& iniFilePath, std::string_view section,
                         std::string_view key, std::string_view defaultText, int size);

// The same read on the file's text, already in memory.
std::string ReadIniValueFromText(std::string_view fileText, std::string_view section,
                                 std::string_view key, std::string_view defaultText, int size);

// How a value is stored so that a read gives it back unchanged: a text with
// blanks at an end, or one wrapped in a pair of quotes, gets a pair of double
// quotes around it (the read takes one pair away); any other is written as it
// stands.
std::string StoredIniText(std::string_view value);

// Writes one key into the file (one atomic replacement). False when it could
// not be written; a text with a line break cannot be.
bool WriteIniValue(const std::string& iniFilePath, std::string_view section, std::string_view key,
                   std::string_view value);

}  // namespace zopteran::settings
