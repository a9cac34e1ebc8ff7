#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/private_profile.h"
#include "platform/profile_lines.h"

namespace zopteran::platform {
namespace {

using Line = ProfileLine;

// Where a section and a key sit in the file, by the read rules.
struct Located {
  std::optional<Line> section;    // the first matching header
  std::optional<Line> key;        // the first matching key in it
  std::optional<Line> lastKey;    // the last key line of that section
  std::optional<Line> last;       // the last line looked at
  std::size_t keyValueStart = 0;  // offset of the value in the key's content
};

// A read needs nothing past the key; a write also needs the section's last key.
enum class Need { Key, KeyAndSectionEnd };

Located Locate(std::string_view text, std::string_view section, std::string_view key, Need need) {
  Located where;
  const bool keyUsable = !TrimBlanks(key).empty();
  for (ProfileLineWalker lines(text); !lines.done();) {
    const Line line = lines.next();
    const auto parsed = ParseProfileLine(text.substr(line.begin, line.contentEnd - line.begin),
                                         /*firstLine=*/line.begin == 0);
    if (!where.section) {
      where.last = line;
      if (parsed.role == LineRole::Section && ProfileNamesMatch(parsed.name, section)) {
        where.section = line;
      }
      continue;
    }
    if (parsed.role == LineRole::Section) break;
    where.last = line;
    if (parsed.role != LineRole::Key) continue;
    where.lastKey = line;
    if (!where.key && keyUsable && ProfileNamesMatch(parsed.name, key)) {
      where.key = line;
      where.keyValueStart = parsed.valueStart;
      if (need == Need::Key) break;
    }
  }
  return where;
}

bool HasLineBreak(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos;
}

// Length of the valid UTF-8 sequence at the front of `s`, or 0.
std::size_t Utf8SequenceLength(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = b(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char min2 = 0x80, max2 = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) min2 = 0xA0;  // overlong
    if (lead == 0xED) max2 = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) min2 = 0x90;  // overlong
    if (lead == 0xF4) max2 = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  if (s.size() < length) return 0;
  if (b(1) < min2 || b(1) > max2) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (b(i) < 0x80 || b(i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view s) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  for (std::size_t pos = 0; pos < s.size();) {
    // A settings file is ASCII but for a few values: eight bytes at a time.
    std::uint64_t word = 0;
    if (s.size() - pos >= sizeof word) {
      std::memcpy(&word, s.data() + pos, sizeof word);
      if ((word & kHighBits) == 0) {
        pos += sizeof word;
        continue;
      }
    }
    const std::size_t length = Utf8SequenceLength(s.substr(pos));
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::size_t Cp932CharacterLength(std::string_view s) {
  const auto in = [](unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
  };
  const auto lead = static_cast<unsigned char>(s[0]);
  if (!in(lead, 0x81, 0x9F) && !in(lead, 0xE0, 0xFC)) return 1;
  if (s.size() < 2) return 1;
  const auto trail = static_cast<unsigned char>(s[1]);
  return (in(trail, 0x40, 0x7E) || in(trail, 0x80, 0xFC)) ? 2 : 1;
}

std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key) {
  const Located where = Locate(text, section, key, Need::Key);
  if (!where.key) return std::nullopt;
  const Line& line = *where.key;
  const std::string_view content = text.substr(line.begin, line.contentEnd - line.begin);
  return std::string(Unquote(TrimBlanks(content.substr(where.keyValueStart))));
}

std::string_view CutToCharacters(std::string_view text, std::size_t count) {
  // The whole text decides how it is counted: a CP932 pair can look like the
  // start of a UTF-8 sequence, and counting it so would cut the pair after it.
  const bool utf8 = IsValidUtf8(text);
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count && pos < text.size(); ++n) {
    const std::string_view rest = text.substr(pos);
    pos += utf8 ? Utf8SequenceLength(rest) : Cp932CharacterLength(rest);
  }
  return text.substr(0, pos);
}

namespace {

// What a read of size `size` delivers of what it found.
std::string Delivered(const std::optional<std::string>& found, std::string_view defaultText,
                      int size) {
  if (size <= 0) return {};
  const std::string_view value = found ? std::string_view(*found) : TrimBlanksRight(defaultText);
  return std::string(CutToCharacters(value, static_cast<std::size_t>(size) - 1));
}

}  // namespace

std::string ProfileStringFromText(std::string_view text, std::string_view section,
                                  std::string_view key, std::string_view defaultText, int size) {
  if (size <= 0) return {};
  return Delivered(FindProfileValue(text, section, key), defaultText, size);
}

std::string ProfileStringFromIndex(const ProfileIndex& index, std::string_view section,
                                   std::string_view key, std::string_view defaultText, int size) {
  if (size <= 0) return {};
  return Delivered(index.find(section, key), defaultText, size);
}

bool IsStorableProfileEntry(std::string_view section, std::string_view key,
                            std::string_view value) {
  const std::string_view k = TrimBlanksLeft(key);
  return !HasLineBreak(section) && !HasLineBreak(key) && !HasLineBreak(value) &&
         section.find(']') == std::string_view::npos && key.find('=') == std::string_view::npos &&
         !TrimBlanks(key).empty() && !k.starts_with('[') && !k.starts_with(';');
}

bool SetProfileValue(std::string& text, std::string_view section, std::string_view key,
                     std::string_view value) {
  if (!IsStorableProfileEntry(section, key, value)) return false;
  const std::string eol(LineEndingOf(text));
  const Located where = Locate(text, section, key, Need::KeyAndSectionEnd);

  if (where.key) {
    const Line& line = *where.key;
    const std::size_t from = line.begin + where.keyValueStart;
    text.replace(from, line.contentEnd - from, value);
    return true;
  }

  if (where.section) {
    const Line& after = where.lastKey ? *where.lastKey : *where.section;
    const bool lfFollows = after.end < text.size() && text[after.end] == '\n';
    text.insert(after.end, NewKeyLine(key, value, eol, !after.terminated(), lfFollows));
    return true;
  }

  if (where.last) {
    if (!where.last->terminated()) text += eol;
  }
  text.append("[").append(section).append("]").append(eol);
  text.append(NewKeyLine(key, value, eol, false, false));
  return true;
}

}  // namespace zopteran::platform
