#pragma once

#include <string>
#include <string_view>

#include "platform/private_profile.h"

namespace zopteran::settings {

// Every read of the settings passes this size, so at most 9 characters of a
// stored text arrive.
inline constexpr int kReadSize = 10;

// One stored value as a read delivers it from the file's text: the key's
// text, or the default when the section or the key is missing (a missing
// file reads as an empty text), cut to size - 1 characters (UTF-8
// characters, or code page 932 ones in a text that is not UTF-8) and ending
// before the first character of code 0. The bytes are the file's: what they
// are shown as is for the windows to decide.
std::string ReadIniValueFromText(std::string_view fileText, std::string_view section,
                                 std::string_view key, std::string_view defaultText, int size);

// The same through the index of the file's text, for a load of many values.
std::string ReadIniValue(const platform::ProfileIndex& index, std::string_view section,
                         std::string_view key, std::string_view defaultText, int size);

// How a value is stored so that a read gives it back unchanged: a text with
// blanks at an end, or one wrapped in a pair of quotes, gets a pair of double
// quotes around it (the read takes one pair away); any other is written as it
// stands.
std::string IniTextFromValue(std::string_view value);

// Whether a read gives `value` back once it is stored: not when it holds a
// line break, where the file's line ends, or a character of code 0, before
// which a read ends.
bool IsStorableIniText(std::string_view value);

}  // namespace zopteran::settings
