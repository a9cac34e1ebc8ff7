// Our in-memory profile rules beside kernel32's GetPrivateProfileStringA and
// WritePrivateProfileStringA, on the same files, in one Windows process run
// under Wine. Built with the mingw-w64 cross compiler together with
// src/platform/profile_*.cpp; see kernel32_profile.sh for how it is run.
//
// Every read and every write is made by both. A difference fails the run
// unless a row of kAccepted below explains it; a row that explains nothing
// fails it too, so the table says what is true today. A load and a save
// go through the index of a whole file and the writes made in one pass; they
// must give what the reads and writes one at a time give, with no exception.

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/private_profile.h"

namespace {

using zopteran::platform::ProfileEntry;
using zopteran::platform::ProfileIndex;
using zopteran::platform::ProfileStringFromIndex;
using zopteran::platform::ProfileStringFromText;
using zopteran::platform::SetProfileValue;
using zopteran::platform::SetProfileValues;

// --- the files ---------------------------------------------------------------

struct Query {
  std::string section;
  std::string key;
  std::string defaultText = "dflt";
};

struct Write {
  std::string section;
  std::string key;
  std::string value;
};

struct Case {
  std::string name;
  std::string text;
  bool exists = true;            // false: the file is missing when written
  std::vector<Query> queries;    // reads, each at several sizes
  std::vector<Write> writes;     // each alone on the file, then all in order
  bool programsOwnForm = false;  // written as the old program's saves left it
};

// CP932 texts: 日本語, 表 (its second byte is a backslash), ソ (likewise),
// half-width ｱｲ, full-width ０１, and a lead byte with nothing after it.
const std::string kNihongo = "\x93\xFA\x96\x7B\x8C\xEA";
const std::string kHyou = "\x95\x5C";
const std::string kSo = "\x83\x5C";
const std::string kHalfKana = "\xB1\xB2";
const std::string kWideDigits = "\x82\x4F\x82\x50";

// A fixed generator, so that every run makes the same files.
class SplitMix {
 public:
  explicit SplitMix(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
  bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }
  template <class T>
  const T& pick(const std::vector<T>& from) {
    return from[below(from.size())];
  }

 private:
  std::uint64_t state_;
};

const std::vector<std::string> kSections = {"S", "RYOUKIN", "SETTEI", "Other"};
const std::vector<std::string> kKeys = {"k", "Top", "FileSize", "UnitOption(0)", "j"};

std::string OtherCase(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return s;
}

std::string ValueOf(SplitMix& rng) {
  static const std::vector<std::string> kValues = {
      "",
      "12",
      "1500",
      "True",
      "-1",
      "123456789",
      "1234567890",
      "12345678901",
      "a b",
      " 7 ",
      "\"q\"",
      "' q '",
      "\"q",
      "\"\"",
      "a=b",
      "1 ; note",
      kNihongo,
      kHyou + "=" + kSo,
      "x" + kHyou + kHyou + kHyou + kHyou + kHyou,
      "1234567" + kNihongo,
      "12345678" + kHyou,
      "123456789" + kHyou,
      kHalfKana + "123456789",
      kWideDigits + kWideDigits + kWideDigits + kWideDigits + kWideDigits,
      "\"" + kNihongo + "\"",
  };
  return rng.pick(kValues);
}

std::string BlanksOf(SplitMix& rng) {
  static const std::vector<std::string> kBlanks = {"", "", "", " ", "  ", "\t", " \t"};
  return rng.pick(kBlanks);
}

// One file of hand-edited lines: sections and keys in other cases and with
// blanks, comments, lines without `=`, duplicates, blank lines, any line
// break, and now and then an unterminated last line.
Case Generated(int index, SplitMix& rng) {
  Case c;
  c.name = "generated" + std::to_string(index);
  static const std::vector<std::string> kBreaks = {"\r\n", "\n", "\r"};
  const int breakStyle = static_cast<int>(rng.below(4));  // 3: any break on each line
  const auto lineBreak = [&]() -> std::string {
    return breakStyle < 3 ? kBreaks[static_cast<std::size_t>(breakStyle)] : rng.pick(kBreaks);
  };
  std::set<std::string> sectionsUsed;
  std::set<std::string> keysUsed;
  const std::size_t lines = 3 + rng.below(14);
  for (std::size_t i = 0; i < lines; ++i) {
    std::string line;
    const std::size_t kind = rng.below(100);
    if (kind < 22) {
      std::string name = rng.pick(kSections);
      sectionsUsed.insert(name);
      if (rng.chance(25)) name = OtherCase(name);
      line = BlanksOf(rng) + "[" + BlanksOf(rng) + name + BlanksOf(rng) + "]" + BlanksOf(rng);
      if (rng.chance(8)) line += "; about " + name;
    } else if (kind < 75) {
      std::string name = rng.pick(kKeys);
      keysUsed.insert(name);
      if (rng.chance(25)) name = OtherCase(name);
      line =
          BlanksOf(rng) + name + BlanksOf(rng) + "=" + BlanksOf(rng) + ValueOf(rng) + BlanksOf(rng);
    } else if (kind < 82) {
      line = BlanksOf(rng) + ";" + rng.pick(kKeys) + "=" + ValueOf(rng);
    } else if (kind < 86) {
      line = "#" + rng.pick(kKeys) + "=" + ValueOf(rng);
    } else if (kind < 91) {
      line = BlanksOf(rng) + rng.pick(kKeys) + BlanksOf(rng);
    } else if (kind < 94) {
      line = "[" + rng.pick(kSections);  // a header without its bracket
    } else {
      line = BlanksOf(rng);
    }
    c.text += line;
    if (i + 1 < lines || !rng.chance(30)) c.text += lineBreak();
  }

  for (int q = 0; q < 12; ++q) {
    std::string section = rng.pick(kSections);
    std::string key = rng.pick(kKeys);
    if (rng.chance(30)) section = OtherCase(section);
    if (rng.chance(30)) key = OtherCase(key);
    if (rng.chance(15)) key = " " + key + " ";
    if (rng.chance(10)) section = " " + section + "\t";
    if (rng.chance(5)) key = "Missing";
    static const std::vector<std::string> kDefaults = {"dflt", "0",     "-1",
                                                       "",     " 03  ", kNihongo + kHyou};
    c.queries.push_back({section, key, rng.pick(kDefaults)});
  }
  for (int w = 0; w < 4; ++w) {
    std::string section = rng.chance(85) ? rng.pick(kSections) : "New";
    std::string key = rng.chance(85) ? rng.pick(kKeys) : "Added";
    if (rng.chance(20)) section = OtherCase(section);
    if (rng.chance(20)) key = OtherCase(key);
    c.writes.push_back({section, key, ValueOf(rng)});
  }
  return c;
}

// A file as the old program's saves leave it: CR LF, key=value, exact names.
Case ProgramsOwn(int index, SplitMix& rng) {
  Case c;
  c.name = "saved" + std::to_string(index);
  c.programsOwnForm = true;
  for (const char* section : {"RYOUKIN", "SETTEI"}) {
    if (rng.chance(15)) continue;
    c.text += std::string("[") + section + "]\r\n";
    for (const auto& key : kKeys) {
      if (rng.chance(20)) continue;
      std::string value = ValueOf(rng);
      // The program never writes blanks or quotes around a value of its own.
      while (!value.empty() && (value.front() == ' ' || value.back() == ' ' ||
                                value.front() == '"' || value.front() == '\'')) {
        value = ValueOf(rng);
      }
      c.text += key + "=" + value + "\r\n";
    }
  }
  for (int q = 0; q < 8; ++q) {
    c.queries.push_back({rng.chance(50) ? "RYOUKIN" : "SETTEI", rng.pick(kKeys)});
  }
  for (int w = 0; w < 5; ++w) {
    std::string value = ValueOf(rng);
    while (!value.empty() && (value.front() == ' ' || value.back() == ' ')) value = ValueOf(rng);
    c.writes.push_back(
        {rng.chance(50) ? "RYOUKIN" : "SETTEI", rng.chance(90) ? rng.pick(kKeys) : "Added", value});
  }
  return c;
}

// The edges a generator reaches only by luck.
std::vector<Case> HandWritten() {
  const std::vector<Query> sk = {{"S", "k"}, {"s", "K"}, {" S ", " k "},
                                 {"S", "j"}, {"T", "k"}, {"T", "k", " 03  "}};
  const std::vector<Write> writeK = {{"S", "k", "9"}, {"S", "new", "1"}, {"T", "k", "2"}};
  return {
      {"crlf", "[S]\r\nk=12\r\nj=3\r\n", true, sk, writeK},
      {"lf", "[S]\nk=12\nj=3\n", true, sk, writeK},
      {"cr", "[S]\rk=12\rj=3\r", true, sk, writeK},
      {"mixed", "[S]\r\nk=12\rj=3\n[T]\r\nk=4", true, sk, writeK},
      {"lf_cr_is_two_breaks", "[S]\n\rk=4\n", true, sk, writeK},
      {"unterminated_last_key", "[S]\r\nk=12", true, sk, writeK},
      {"unterminated_header", "[S]", true, sk, writeK},
      {"blanks_everywhere", "  [ S ]  \r\n\t k \t=\t 12 \t\r\n", true, sk, writeK},
      {"quotes", "[S]\r\nk=\" a \"\r\nj='b'\r\n", true, sk, writeK},
      {"quote_pairs", "[S]\r\nk=\"\"x\"\"\r\nj='x\"\r\n", true, sk, writeK},
      {"comment_lines", "[S]\r\n;k=1\r\n  ;k=2\r\nk=3\r\n", true, sk, writeK},
      {"hash_line", "[S]\r\n#k=1\r\nk=3\r\n", true, {{"S", "#k"}, {"S", "k"}}, writeK},
      {"line_without_equals", "[S]\r\nk\r\nk=3\r\n", true, sk, writeK},
      {"duplicate_keys", "[S]\r\nk=1\r\nK=2\r\n", true, sk, writeK},
      {"duplicate_sections", "[S]\r\nj=1\r\n[s]\r\nk=2\r\n", true, sk, writeK},
      {"key_before_any_section", "k=1\r\n[S]\r\nj=2\r\n", true, sk, writeK},
      {"empty_value", "[S]\r\nk=\r\n", true, sk, writeK},
      {"empty_file", "", true, sk, writeK},
      {"missing_file", "", false, sk, writeK},
      {"cp932_values",
       "[S]\r\nk=" + kNihongo + "\r\nj=" + kHyou + kSo + "\r\n",
       true,
       sk,
       {{"S", "k", kHyou}, {"S", "j", kNihongo + kSo}}},
      {"cp932_names",
       "[" + kNihongo + "]\r\n" + kHyou + "=1\r\n",
       true,
       {{kNihongo, kHyou}, {kNihongo, kSo}},
       {{kNihongo, kHyou, "2"}, {kNihongo, kSo, "3"}}},
      {"utf8_value", "[S]\r\nk=\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\r\n", true, sk, writeK},
      {"lone_lead_byte", "[S]\r\nk=12\x93\r\nj=\x93\r\n", true, sk, writeK},
      {"byte_order_mark", "\xEF\xBB\xBF[S]\r\nk=1\r\n", true, sk, writeK},
      {"text_before_first_section", "junk line\r\n[S]\r\nk=1\r\n", true, sk, writeK},
      {"value_equals_and_semicolon", "[S]\r\nk=a=b ; c\r\n", true, sk, writeK},
      {"open_header", "[S]\r\n[T\r\nk=1\r\n", true, sk, writeK},
      {"tabs_around_names", "[\tS\t]\r\n\tk\t=\t1\t\r\n", true, sk, writeK},
      {"stored_spelling_kept", "[s]\r\nK=1\r\n", true, sk, writeK},
      {"single_quotes_cut", "[S]\r\nk='abcdefghij'\r\n", true, sk, writeK},
      {"empty_lines_between", "\r\n[S]\r\n\r\nk=1\r\n\r\n[T]\r\n", true, sk, writeK},
  };
}

// --- kernel32's side -----------------------------------------------------------

std::string FullPath(const std::string& name) {
  char buffer[MAX_PATH];
  const DWORD n = GetFullPathNameA(name.c_str(), MAX_PATH, buffer, nullptr);
  return std::string(buffer, n);
}

// A file that cannot be written ends the run: nothing after it would compare.
void PutFile(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (!f || std::fclose(f) != 0 || !ok) {
    std::printf("cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

std::string FileBytes(const std::string& path) {
  std::string bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return "<missing>";
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.append(chunk, n);
  std::fclose(f);
  return bytes;
}

// A new file name for every file, so that no cache of kernel32's can hand
// back an older file's text.
int fileCounter = 0;
std::string FreshPath() {
  return FullPath("f" + std::to_string(++fileCounter) + ".ini");
}

// What GetPrivateProfileStringA leaves in a buffer of `size` blanks, up to its
// character of code 0.
std::string Kernel32Read(const std::string& path, const std::string& section,
                         const std::string& key, const std::string& defaultText, int size) {
  std::vector<char> buffer(static_cast<std::size_t>(size) + 16, ' ');
  GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultText.c_str(), buffer.data(),
                           static_cast<DWORD>(size), path.c_str());
  const std::size_t end = strnlen(buffer.data(), static_cast<std::size_t>(size));
  return std::string(buffer.data(), end);
}

// --- the differences and why some are accepted ------------------------------

struct Difference {
  bool write = false;
  const Case* from = nullptr;
  std::string section, key, defaultText, value;
  int size = 0;
  std::string before;  // the file's text before the write
  std::string ours, theirs;
  std::string oursWhole, theirsWhole;  // reads: the value at a size with room for it
  std::vector<Write> run;              // writes: what was written, in order
  bool readsAlike = false;             // writes: every key reads the same from both results
};

bool IsAscii(std::string_view s) {
  for (char ch : s) {
    if (static_cast<unsigned char>(ch) >= 0x80) return false;
  }
  return true;
}

// Valid UTF-8 with at least one sequence beyond ASCII.
bool IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80                 ? 1
                          : b >= 0xC2 && b <= 0xDF ? 2
                          : b >= 0xE0 && b <= 0xEF ? 3
                          : b >= 0xF0 && b <= 0xF4 ? 4
                                                   : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return !IsAscii(s);
}

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(begin, i - begin));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      begin = i + 1;
    }
  }
  if (begin < text.size()) lines.push_back(text.substr(begin));
  return lines;
}

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsLeadByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Names alike but for blanks around them and ASCII letter case.
bool SameName(std::string_view a, std::string_view b) {
  a = Trimmed(a);
  b = Trimmed(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// A line that holds a key's name and no `=` (and is no comment or header).
bool IsBareName(std::string_view line) {
  const std::string_view t = Trimmed(line);
  return !t.empty() && t.find('=') == std::string_view::npos && t.front() != ';' &&
         t.front() != '[';
}

std::string WithoutLines(std::string_view text, bool (*drop)(std::string_view)) {
  std::string out;
  for (std::string_view line : LinesOf(text)) {
    if (!drop(line)) out.append(line).append("\r\n");
  }
  return out;
}

// Whether a read difference goes away once the lines `drop` picks are out of
// the file, while our own reading does not change by it.
bool ReadVanishesWithout(const Difference& d, bool (*drop)(std::string_view)) {
  if (d.write) return false;
  const std::string text = WithoutLines(d.from->text, drop);
  if (text == WithoutLines(d.from->text, [](std::string_view) { return false; })) return false;
  const std::string path = FreshPath();
  PutFile(path, text);
  return ProfileStringFromText(text, d.section, d.key, d.defaultText, d.size) == d.ours &&
         Kernel32Read(path, d.section, d.key, d.defaultText, d.size) == d.ours;
}

// A read whose whole value both sides agree on, and that differs only where
// the buffer cuts it.
bool AgreeUncut(const Difference& d) {
  return !d.write && d.oursWhole == d.theirsWhole;
}

// The text with each CP932 lead byte that has no second byte after it
// replaced by ・, as a conversion through Unicode gives it.
std::string LoneLeadsAsDots(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = zopteran::platform::Cp932CharacterLength(s.substr(i));
    if (n == 1 && IsLeadByte(s[i])) {
      out += "\x81\x45";
    } else {
      out.append(s.substr(i, n));
    }
    i += n;
  }
  return out;
}

// The layout kernel32 writes a file in under Wine: CR LF after every line,
// headers and key lines without blanks around names, `=` and values, whole
// CP932 characters.
bool InWineLayout(std::string_view text) {
  if (text.empty()) return true;
  if (!text.ends_with("\r\n")) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) return false;
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    const std::size_t n = zopteran::platform::Cp932CharacterLength(text.substr(i));
    if (n == 1 && IsLeadByte(text[i])) return false;
    i += n - 1;
  }
  for (std::string_view line : LinesOf(text)) {
    if (line.empty() || Trimmed(line) != line) return false;
    if (line.front() == ';') continue;
    if (line.front() == '[') {
      if (line.back() != ']' ||
          Trimmed(line.substr(1, line.size() - 2)) != line.substr(1, line.size() - 2))
        return false;
      continue;
    }
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    if (Trimmed(line.substr(0, eq)) != line.substr(0, eq)) return false;
    if (Trimmed(line.substr(eq + 1)) != line.substr(eq + 1)) return false;
    const std::string_view value = line.substr(eq + 1);
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) return false;
  }
  return true;
}

bool NamesAWrittenKey(const Difference& d) {
  for (std::string_view line : LinesOf(d.before)) {
    if (!IsBareName(line)) continue;
    for (const Write& w : d.run) {
      if (SameName(line, w.key)) return true;
    }
  }
  return false;
}

std::string CrLf(std::string_view lf) {
  std::string out;
  for (char ch : lf) {
    if (ch == '\n') out += '\r';
    out += ch;
  }
  return out;
}

struct Accepted {
  const char* name;
  const char* reason;
  bool (*applies)(const Difference&);
  int seen = 0;
};

Accepted kAccepted[] = {
    {"bare_name_shadows_key",
     "A line holding only a key's name (no `=`) comes before that key's line. Wine takes the "
     "bare name for the key without a value: a read gives the default, a write puts `=value` "
     "there and leaves the real key line. Ours passes over a line without `=`, as Windows "
     "does when it lists a section's keys (Wine's tests, run on Windows, list name1,name2,name4 "
     "and not the bare name3).",
     [](const Difference& d) {
       return d.write ? NamesAWrittenKey(d) : ReadVanishesWithout(d, IsBareName);
     }},
    {"double_byte_cut_by_characters",
     "A CP932 value or default cut by the size: ours delivers size - 1 characters, as a read "
     "promises. "
     "kernel32's A routine counts bytes, and Wine then leaves a character that does not fit "
     "whole undelivered, with the buffer's blank (or a half text) in front of its 0.",
     [](const Difference& d) {
       return AgreeUncut(d) && !IsAscii(d.oursWhole) && !IsUtf8(d.oursWhole) &&
              d.ours == zopteran::platform::CutToCharacters(d.oursWhole,
                                                            static_cast<std::size_t>(d.size - 1)) &&
              static_cast<int>(d.theirs.size()) <= d.size - 1;
     }},
    {"utf8_cut_by_characters",
     "A UTF-8 value (a file saved by an editor on another system) cut by the size: ours counts "
     "a UTF-8 sequence as one character; kernel32 reads the file as CP932 and counts bytes.",
     [](const Difference& d) {
       return !d.write && IsUtf8(d.oursWhole) &&
              d.ours == zopteran::platform::CutToCharacters(d.oursWhole,
                                                            static_cast<std::size_t>(d.size - 1));
     }},
    {"lone_lead_byte_read_as_dot",
     "A CP932 lead byte with no second byte after it (no character; a field cannot hold one): "
     "ours delivers the byte as stored, kernel32 reads the file through Unicode and delivers "
     "its replacement ・ instead.",
     [](const Difference& d) {
       return !d.write && LoneLeadsAsDots(d.oursWhole) != d.oursWhole &&
              LoneLeadsAsDots(d.oursWhole) == d.theirsWhole;
     }},
    {"quoted_value_cut_before_unquoting",
     "A quoted value cut by the size: Wine cuts the stored text with its quotes to size - 1 and "
     "then drops the opening quote, so one character fewer arrives; ours takes the quotes off "
     "first and delivers size - 1 characters of the value. Wine's tests check quotes only with "
     "room to spare.",
     [](const Difference& d) {
       return AgreeUncut(d) && IsAscii(d.oursWhole) &&
              d.from->text.find_first_of("\"'") != std::string::npos;
     }},
    {"new_file_line_break",
     "A file with no line break yet gets LF from us (this program's own choice, documented "
     "with the write rules) and CR LF from kernel32; the text is otherwise the same.",
     [](const Difference& d) {
       return d.write && d.before.find_first_of("\r\n") == std::string::npos &&
              CrLf(d.ours) == d.theirs;
     }},
    {"wine_lays_out_whole_file",
     "The file was not in kernel32's own layout (other line breaks, blanks, quotes, a BOM, "
     "text it does not parse). Wine writes every line anew from what it parsed; Windows keeps "
     "the lines it does not change (Wine's own test of text before the first section is "
     "todo_wine), and so do we. Every section and key still reads the same from both results.",
     [](const Difference& d) {
       return d.write && d.readsAlike && !d.from->programsOwnForm && !InWineLayout(d.before);
     }},
};

// --- the run ---------------------------------------------------------------------

std::string Escaped(std::string_view s) {
  std::string out = "\"";
  for (char ch : s) {
    const auto b = static_cast<unsigned char>(ch);
    if (ch == '\r') {
      out += "\\r";
    } else if (ch == '\n') {
      out += "\\n";
    } else if (ch == '\t') {
      out += "\\t";
    } else if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (b < 0x20 || b >= 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

struct Tally {
  int files = 0, reads = 0, writes = 0, unexplained = 0;
};

void Report(Difference d, Tally& tally) {
  for (Accepted& row : kAccepted) {
    if (row.applies(d)) {
      ++row.seen;
      return;
    }
  }
  ++tally.unexplained;
  if (tally.unexplained > 40) return;  // the first few say enough
  if (d.write) {
    std::printf("WRITE %s [%s] %s=%s\n  before %s\n  ours   %s\n  kernel %s%s\n",
                d.from->name.c_str(), Escaped(d.section).c_str(), Escaped(d.key).c_str(),
                Escaped(d.value).c_str(), Escaped(d.before).c_str(), Escaped(d.ours).c_str(),
                Escaped(d.theirs).c_str(), d.readsAlike ? "\n  (reads alike)" : "");
  } else {
    std::printf("READ %s [%s] %s size %d\n  file   %s\n  ours   %s\n  kernel %s\n",
                d.from->name.c_str(), Escaped(d.section).c_str(), Escaped(d.key).c_str(), d.size,
                Escaped(d.from->text).c_str(), Escaped(d.ours).c_str(), Escaped(d.theirs).c_str());
  }
}

// A difference between the one-at-a-time forms and the whole-file forms.
void ReportDisagreement(const Case& c, const char* what, const std::string& oneAtATime,
                        const std::string& wholeFile, Tally& tally) {
  ++tally.unexplained;
  std::printf("%s %s\n  file        %s\n  one by one  %s\n  whole file  %s\n", what, c.name.c_str(),
              Escaped(c.text).c_str(), Escaped(oneAtATime).c_str(), Escaped(wholeFile).c_str());
}

void CompareReads(const Case& c, Tally& tally) {
  const std::string path = FreshPath();
  if (c.exists) PutFile(path, c.text);
  const ProfileIndex index(c.text);
  for (const Query& q : c.queries) {
    const std::string& defaultText = q.defaultText;
    const std::string whole = Kernel32Read(path, q.section, q.key, defaultText, 4096);
    const int length = static_cast<int>(whole.size());
    std::set<int> sizes = {1, 2, 10, length, length + 1, length + 2};
    if (length > 1) sizes.insert(length - 1);
    for (int size : sizes) {
      ++tally.reads;
      const std::string theirs = Kernel32Read(path, q.section, q.key, defaultText, size);
      const std::string ours = ProfileStringFromText(c.text, q.section, q.key, defaultText, size);
      const std::string indexed =
          ProfileStringFromIndex(index, q.section, q.key, defaultText, size);
      if (indexed != ours) {
        ReportDisagreement(c, ("INDEXED READ [" + q.section + "] " + q.key).c_str(), ours, indexed,
                           tally);
      }
      if (ours == theirs) continue;
      Difference d;
      d.from = &c;
      d.section = q.section;
      d.key = q.key;
      d.defaultText = defaultText;
      d.size = size;
      d.ours = ours;
      d.theirs = theirs;
      d.oursWhole = ProfileStringFromText(c.text, q.section, q.key, defaultText, 4096);
      d.theirsWhole = whole;
      Report(d, tally);
    }
  }
}

// The section and key names a text holds, in lower case (both sides ignore
// ASCII case).
void CollectNames(std::string_view text, std::set<std::string>& sections,
                  std::set<std::string>& keys) {
  const auto lower = [](std::string_view name) {
    std::string out(Trimmed(name));
    for (char& ch : out) ch = Lower(ch);
    return out;
  };
  for (std::string_view line : LinesOf(text)) {
    const std::string_view t = Trimmed(line);
    const auto close = t.find(']');
    if (t.starts_with('[') && close != std::string_view::npos) {
      sections.insert(lower(t.substr(1, close - 1)));
    } else if (!t.starts_with(';') && t.find('=') != std::string_view::npos) {
      keys.insert(lower(t.substr(0, t.find('='))));
    }
  }
}

// Whether every section and key either result holds reads the same from both,
// through kernel32.
bool ReadsAlike(const std::string& oursText, const std::string& theirsText,
                const std::string& theirsPath) {
  const std::string oursPath = FreshPath();
  PutFile(oursPath, oursText);
  std::set<std::string> sections, keys;
  CollectNames(oursText, sections, keys);
  CollectNames(theirsText, sections, keys);
  for (const auto& s : sections) {
    for (const auto& k : keys) {
      if (Kernel32Read(oursPath, s, k, "<none>", 4096) !=
          Kernel32Read(theirsPath, s, k, "<none>", 4096)) {
        return false;
      }
    }
  }
  return true;
}

void CompareWrites(const Case& c, Tally& tally) {
  // Each write alone on the file as it was, then all of them in order, as a
  // save does.
  std::vector<std::vector<Write>> runs;
  for (const Write& w : c.writes) runs.push_back({w});
  if (c.writes.size() > 1) runs.push_back(c.writes);
  for (const auto& run : runs) {
    const std::string path = FreshPath();
    if (c.exists) PutFile(path, c.text);
    std::string ours = c.text;
    for (const Write& w : run) {
      ++tally.writes;
      WritePrivateProfileStringA(w.section.c_str(), w.key.c_str(), w.value.c_str(), path.c_str());
      SetProfileValue(ours, w.section, w.key, w.value);
    }
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, path.c_str());
    std::vector<ProfileEntry> entries;
    for (const Write& w : run) entries.push_back({w.section, w.key, w.value});
    std::string batched = c.text;
    SetProfileValues(batched, entries);
    if (batched != ours) ReportDisagreement(c, "WRITES IN ONE PASS", ours, batched, tally);
    const std::string theirs = FileBytes(path);
    if (ours == theirs) continue;
    Difference d;
    d.write = true;
    d.from = &c;
    d.section = run.size() == 1 ? run[0].section : "(all writes)";
    d.key = run.size() == 1 ? run[0].key : "";
    d.value = run.size() == 1 ? run[0].value : "";
    d.before = c.text;
    d.run = run;
    d.ours = ours;
    d.theirs = theirs;
    d.readsAlike = ReadsAlike(ours, theirs, path);
    Report(d, tally);
  }
}

}  // namespace

int main() {
  // CP932 texts are only what they are in code page 932.
  if (GetACP() != 932) {
    std::printf("the ANSI code page is %u, not 932: run this under a Japanese locale\n", GetACP());
    return 1;
  }
  std::vector<Case> cases = HandWritten();
  SplitMix rng(20270103);
  for (int i = 0; i < 160; ++i) cases.push_back(Generated(i, rng));
  for (int i = 0; i < 40; ++i) cases.push_back(ProgramsOwn(i, rng));

  Tally tally;
  for (const Case& c : cases) {
    ++tally.files;
    CompareReads(c, tally);
    CompareWrites(c, tally);
  }

  int stale = 0;
  for (const Accepted& row : kAccepted) {
    std::printf("accepted %-28s %5d  %s\n", row.name, row.seen, row.reason);
    if (row.seen == 0) {
      ++stale;
      std::printf("  no difference of this kind is left: take the row out\n");
    }
  }
  std::printf("files %d, reads %d, writes %d, unexplained differences %d\n", tally.files,
              tally.reads, tally.writes, tally.unexplained);
  return tally.unexplained == 0 && stale == 0 ? 0 : 1;
}
