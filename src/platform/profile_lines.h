#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace zopteran::platform {

// How the profile routines see the lines of a file's text; shared by the
// line walk of one read or write and by the index of a whole load or save.

// Editors on other systems like to put a byte order mark in front.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline bool IsProfileBlank(char c) {
  return c == ' ' || c == '\t';
}

// Hand-written: find_first_not_of with a set costs a memchr per character.
inline std::string_view TrimBlanksLeft(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && IsProfileBlank(s[i])) ++i;
  return s.substr(i);
}

inline std::string_view TrimBlanksRight(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && IsProfileBlank(s[n - 1])) --n;
  return s.substr(0, n);
}

inline std::string_view TrimBlanks(std::string_view s) {
  return TrimBlanksRight(TrimBlanksLeft(s));
}

inline char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Section and key names match without regard to ASCII case, blanks around
// them ignored.
inline bool ProfileNamesMatch(std::string_view stored, std::string_view wanted) {
  stored = TrimBlanks(stored);
  wanted = TrimBlanks(wanted);
  return stored.size() == wanted.size() &&
         std::equal(stored.begin(), stored.end(), wanted.begin(),
                    [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

// One pair of matching quotes around a value is not part of it.
inline std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

// One line of the file: `content` excludes the line break, which is CR LF,
// LF or CR alone (files edited on different systems mix them), or nothing on
// a last line.
struct ProfileLine {
  std::size_t begin = 0;
  std::size_t contentEnd = 0;
  std::size_t end = 0;  // past the line break

  bool terminated() const { return end > contentEnd; }
};

// Walks the lines of a text from `from` (the start of a line) up to `to`
// (the start of a line, or the end). It searches instead of looking at every
// byte: for the next LF and the next CR, each kept until the walk has passed
// it, so a file without CR costs one search per line.
class ProfileLineWalker {
 public:
  explicit ProfileLineWalker(std::string_view text, std::size_t from = 0,
                             std::size_t to = std::string_view::npos)
      : text_(text.substr(0, std::min(to, text.size()))),
        pos_(from),
        nextLf_(text_.find('\n', from)),
        nextCr_(text_.find('\r', from)) {}

  bool done() const { return pos_ >= text_.size(); }

  ProfileLine next() {
    if (nextLf_ < pos_) nextLf_ = text_.find('\n', pos_);
    if (nextCr_ < pos_) nextCr_ = text_.find('\r', pos_);
    const std::size_t brk = std::min({nextLf_, nextCr_, text_.size()});
    ProfileLine line;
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
  std::size_t pos_;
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

// What a line is: a section header `[name]` (anything after `]` ignored), a
// key line `name=value` that is no note (`;`), or anything else. The first
// line may start with a byte order mark.
ParsedLine ParseProfileLine(std::string_view content, bool firstLine);

// The break a new line takes: that of the file's first line, LF in a file
// with no line break yet.
std::string_view LineEndingOf(std::string_view text);

// The line a write adds for a key that has none yet: `key=value` and `eol`,
// with `eol` in front when the line it follows has no break (`breakFirst`),
// and an LF after a lone CR that would otherwise join the LF of an empty
// line that follows (`lfFollows`) into one CR LF, that line then gone.
std::string NewKeyLine(std::string_view key, std::string_view value, std::string_view eol,
                       bool breakFirst, bool lfFollows);

}  // namespace zopteran::platform
