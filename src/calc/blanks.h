#pragma once

#include <string_view>

namespace zopteran::calc {

// The blanks that the old program's fields and settings files ignore around
// a value: spaces and tabs, nothing else (no full-width blank, no newline).
constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// `text` without its leading and trailing blanks. A loop rather than
// find_first_not_of, so that it stays usable in constant expressions; the
// day view trims the same few texts for each of its 1,440 calculations.
constexpr std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace zopteran::calc
