#include "settings/ini_value.h"

#include "calc/blanks.h"
#include "platform/private_profile.h"

namespace zopteran::settings {
namespace {

std::string BeforeNul(std::string text) {
  const auto nul = text.find('\0');
  if (nul != std::string::npos) text.resize(nul);
  return text;
}

}  // namespace

std::string ReadIniValueFromText(std::string_view fileText, std::string_view section,
                                 std::string_view key, std::string_view defaultText, int size) {
  return BeforeNul(platform::ProfileStringFromText(fileText, section, key, defaultText, size));
}

std::string ReadIniValue(const platform::ProfileIndex& index, std::string_view section,
                         std::string_view key, std::string_view defaultText, int size) {
  return BeforeNul(platform::ProfileStringFromIndex(index, section, key, defaultText, size));
}

std::string IniTextFromValue(std::string_view value) {
  const bool blankAtEnd =
      !value.empty() && (calc::IsBlank(value.front()) || calc::IsBlank(value.back()));
  const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                      value.back() == value.front();
  if (!blankAtEnd && !quoted) return std::string(value);
  std::string stored;
  stored.reserve(value.size() + 2);
  stored.append("\"").append(value).append("\"");
  return stored;
}

bool IsStorableIniText(std::string_view value) {
  return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace zopteran::settings
