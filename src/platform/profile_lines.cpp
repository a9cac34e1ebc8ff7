#include "platform/profile_lines.h"

#include <string>
#include <string_view>

namespace zopteran::platform {

ParsedLine ParseProfileLine(std::string_view content, bool firstLine) {
  std::size_t skip = 0;
  if (firstLine && content.starts_with(kByteOrderMark)) skip = kByteOrderMark.size();
  const std::string_view body = content.substr(skip);
  const std::string_view t = TrimBlanksLeft(body);
  ParsedLine parsed;
  if (t.starts_with('[')) {
    const auto close = t.find(']');
    if (close != std::string_view::npos) {
      parsed.role = LineRole::Section;
      parsed.name = t.substr(1, close - 1);
      return parsed;
    }
  }
  if (t.starts_with(';')) return parsed;
  const auto eq = body.find('=');
  if (eq == std::string_view::npos) return parsed;
  parsed.role = LineRole::Key;
  parsed.name = body.substr(0, eq);
  parsed.valueStart = skip + eq + 1;
  return parsed;
}

std::string_view LineEndingOf(std::string_view text) {
  const ProfileLine first = ProfileLineWalker(text).next();
  if (!first.terminated()) return "\n";
  return text.substr(first.contentEnd, first.end - first.contentEnd);
}

std::string NewKeyLine(std::string_view key, std::string_view value, std::string_view eol,
                       bool breakFirst, bool lfFollows) {
  std::string line;
  line.reserve(key.size() + value.size() + 2 * eol.size() + 2);
  if (breakFirst) line.append(eol);
  line.append(key).append("=").append(value).append(eol);
  if (lfFollows && eol == "\r") line += '\n';
  return line;
}

}  // namespace zopteran::platform
