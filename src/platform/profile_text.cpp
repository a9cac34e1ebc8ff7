#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/private_profile.h"

namespace zopteran::platform {
namespace {

// Editors on other systems like to put a byte order mark in front.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Hand-written: find_first_not_of with a set costs a memchr per character,
// and a load trims several thousand times.
std::string_view TrimLeft(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return s.substr(i);
}

std::string_view TrimRight(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && IsBlank(s[n - 1])) --n;
  return s.substr(0, n);
}

std::string_view Trim(std::string_view s) {
  return TrimRight(TrimLeft(s));
}

char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool NamesMatch(std::string_view stored, std::string_view wanted) {
  stored = Trim(stored);
  wanted = Trim(wanted);
  return stored.size() == wanted.size() &&
         std::equal(stored.begin(), stored.end(), wanted.begin(),
                    [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

// One line of the file: `content` excludes the line break, which is CR LF,
// LF or CR alone (files edited on different systems mix them), or nothing on
// a last line.
struct Line {
  std::size_t begin = 0;
  std::size_t contentEnd = 0;
  std::size_t end = 0;  // past the line break

  bool terminated() const { return end > contentEnd; }
};

// Walks the lines of a text from its start. A load walks the file 44 times,
// so it searches instead of looking at every byte: for the next LF and the
// next CR, each kept until the walk has passed it.
class LineWalker {
 public:
  explicit LineWalker(std::string_view text)
      : text_(text), nextLf_(text.find('\n')), nextCr_(text.find('\r')) {}

  bool done() const { return pos_ >= text_.size(); }

  Line next() {
    if (nextLf_ < pos_) nextLf_ = text_.find('\n', pos_);
    if (nextCr_ < pos_) nextCr_ = text_.find('\r', pos_);
    const std::size_t brk = std::min({nextLf_, nextCr_, text_.size()});
    Line line;
    line.begin = pos_;
    line.contentEnd = brk;
    line.end = brk;
    if (brk < text_.size()) {
      line.end = brk + 1;
      // CR LF is one line break, not a CR line followed by an empty LF line.
      if (brk == nextCr_ && line.end == nextLf_) ++line.end;
    }
    pos_ = line.end;
    return line;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  // The first LF and CR at or after pos_, npos when there is none.
  std::size_t nextLf_;
  std::size_t nextCr_;
};

enum class LineRole { Other, Section, Key };

struct ParsedLine {
  LineRole role = LineRole::Other;
  std::string_view name;       // section name, or key as stored
  std::size_t valueStart = 0;  // offset of the text after `=` within the content
};

ParsedLine ParseLine(std::string_view content, bool firstLine) {
  std::size_t skip = 0;
  if (firstLine && content.starts_with(kByteOrderMark)) skip = kByteOrderMark.size();
  const std::string_view body = content.substr(skip);
  const std::string_view t = TrimLeft(body);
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
  const bool keyUsable = !Trim(key).empty();
  for (LineWalker lines(text); !lines.done();) {
    const Line line = lines.next();
    const auto parsed = ParseLine(text.substr(line.begin, line.contentEnd - line.begin),
                                  /*firstLine=*/line.begin == 0);
    if (!where.section) {
      where.last = line;
      if (parsed.role == LineRole::Section && NamesMatch(parsed.name, section)) {
        where.section = line;
      }
      continue;
    }
    if (parsed.role == LineRole::Section) break;
    where.last = line;
    if (parsed.role != LineRole::Key) continue;
    where.lastKey = line;
    if (!where.key && keyUsable && NamesMatch(parsed.name, key)) {
      where.key = line;
      where.keyValueStart = parsed.valueStart;
      if (need == Need::Key) break;
    }
  }
  return where;
}

// The break a new line takes: that of the file's first line, LF in a file
// with no line break yet.
std::string_view LineEndingOf(std::string_view text) {
  const Line first = LineWalker(text).next();
  if (!first.terminated()) return "\n";
  return text.substr(first.contentEnd, first.end - first.contentEnd);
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
  for (std::size_t pos = 0; pos < s.size();) {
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
  return std::string(Unquote(Trim(content.substr(where.keyValueStart))));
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

std::string ProfileStringFromText(std::string_view text, std::string_view section,
                                  std::string_view key, std::string_view defaultText, int size) {
  if (size <= 0) return {};
  const auto found = FindProfileValue(text, section, key);
  const std::string_view value = found ? std::string_view(*found) : TrimRight(defaultText);
  return std::string(CutToCharacters(value, static_cast<std::size_t>(size) - 1));
}

bool IsStorableProfileEntry(std::string_view section, std::string_view key,
                            std::string_view value) {
  const std::string_view k = TrimLeft(key);
  return !HasLineBreak(section) && !HasLineBreak(key) && !HasLineBreak(value) &&
         section.find(']') == std::string_view::npos && key.find('=') == std::string_view::npos &&
         !Trim(key).empty() && !k.starts_with('[') && !k.starts_with(';');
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

  std::string entry;
  entry.append(key).append("=").append(value).append(eol);
  if (where.section) {
    const Line& after = where.lastKey ? *where.lastKey : *where.section;
    // A last line without its line break gets one first.
    if (!after.terminated()) entry.insert(0, eol);
    // A CR alone in front of the LF of an empty line would join it into one
    // CR LF, and that empty line would be gone.
    if (eol == "\r" && after.end < text.size() && text[after.end] == '\n') entry += '\n';
    text.insert(after.end, entry);
    return true;
  }

  if (where.last) {
    if (!where.last->terminated()) text += eol;
  }
  text.append("[").append(section).append("]").append(eol).append(entry);
  return true;
}

}  // namespace zopteran::platform
