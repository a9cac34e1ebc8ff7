#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"
#include "platform/profile_lines.h"

namespace zopteran::platform {

// Our stand-in for the classic profile routines: one value of a section and
// key of an INI file per call.
//
// Reading: section and key names match without regard to ASCII letter case,
// blanks around them ignored; blanks around `=` and at the ends of a value are
// ignored and one pair of matching quotes around the value is removed; lines
// starting with `;` and lines without `=` never match a key; the first
// matching section and, in it, the first matching key win.
//
// Lines end at CR LF, LF or CR alone, each one line break, whatever mix of
// them a file holds.
//
// Writing: a missing file is created, a missing section appended at the end, a
// missing key appended after the last key line of its section, an existing
// key gets the new value in its own line (its stored spelling and its line
// break kept). Every other byte of the file stays as it was. New lines take
// the line break of the file's first line, or LF in a file that has none yet;
// so does an unterminated last line that a new line follows.

// --- the rules on file text held in memory ---------------------------------

// The value of `key` in `section` as the read rules give it, not cut; nullopt
// when the section or the key is missing.
std::optional<std::string> FindProfileValue(std::string_view text, std::string_view section,
                                            std::string_view key);

// What a read of size `size` delivers from `text`: the value, or else the
// default without its trailing blanks, cut to size - 1 characters.
std::string ProfileStringFromText(std::string_view text, std::string_view section,
                                  std::string_view key, std::string_view defaultText, int size);

// Whether a write can be put into a file without breaking its lines: the
// section holds no `]` and the key no `=`, the key is not empty and starts
// with neither `[` nor `;`, and none of the three holds a line break.
bool IsStorableProfileEntry(std::string_view section, std::string_view key, std::string_view value);

// Applies one write to `text`. Returns false, leaving `text` as it was, when
// the entry is not storable.
bool SetProfileValue(std::string& text, std::string_view section, std::string_view key,
                     std::string_view value);

// --- the same rules for a whole load or save ----------------------------------

// A key by its section, as a load or save names it.
struct ProfileName {
  std::string_view section;
  std::string_view key;
};

// The sections of a file's text, found once, and the keys of each section
// once it is first asked for: a load of many keys costs one look at the
// file's lines, not one walk per key. Reads and writes through it give what
// FindProfileValue and SetProfileValue give (the first section of a name and
// the first key in it win; names by the same rules). The text must outlive
// the index and stay unchanged. A section's keys are read in on the first
// question about it, so one index is not for two threads at once.
//
// Given the keys that will be asked for (`expected`), the walk of a section
// keeps only those of its keys, so a section full of other programs' keys
// costs its walk and no table of them; a question about any other key of
// that section walks it once more, for all its keys. The names, like the
// text, must outlive the index.
class ProfileIndex {
 public:
  explicit ProfileIndex(std::string_view text, std::span<const ProfileName> expected = {});

  // As FindProfileValue(text, section, key).
  std::optional<std::string> find(std::string_view section, std::string_view key) const;

  struct KeyPlace {
    ProfileLine line;
    std::size_t valueStart = 0;  // offset of the text after `=` within the content
  };
  struct SectionPlace {
    ProfileLine header;
    // The last key line of the section (a line with `=` that is no note),
    // after which a new key goes.
    std::optional<ProfileLine> lastKey;
  };
  // The first header of `section`, nullptr when there is none.
  const SectionPlace* section(std::string_view section) const;
  // The first key line of `key` in that section, nullopt when there is none.
  std::optional<KeyPlace> key(std::string_view section, std::string_view key) const;
  // Whether the text ends in a line break (true for an empty text).
  bool endsTerminated() const;

 private:
  enum class KeysRead { None, Expected, All };
  struct Section {
    SectionPlace place;
    std::size_t linesEnd = 0;                // where the next header's line starts, or the end
    std::vector<std::string_view> expected;  // the keys expected, blanks trimmed
    std::uint64_t expectedLengths = 0;       // bit n: one of n bytes; bit 63: a longer one
    KeysRead keysRead = KeysRead::None;
    std::vector<KeyPlace> keys;              // the first of each name read, in file order
    std::vector<std::string_view> keyNames;  // their names, blanks trimmed
    std::vector<std::uint64_t> keySlots;     // a hash table of their indexes
  };
  std::string_view text_;
  // The first header of each name, in file order; their keys read in later.
  mutable std::vector<Section> sections_;
  std::vector<std::string_view> sectionNames_;  // blanks trimmed
  std::vector<std::uint64_t> sectionSlots_;     // as keySlots

  Section* findSection(std::string_view name) const;
  // The section with its keys read as far as a question about `key` needs
  // (any key, when empty).
  Section* withKeys(Section& section, std::string_view key) const;
  void readKeys(Section& section, KeysRead which) const;
};

// What a read of size `size` delivers through the index, as
// ProfileStringFromText does from its text.
std::string ProfileStringFromIndex(const ProfileIndex& index, std::string_view section,
                                   std::string_view key, std::string_view defaultText, int size);

struct ProfileEntry {
  std::string_view section;
  std::string_view key;
  std::string_view value;
};

// Applies several writes to `text` as SetProfileValue one after the other
// would, in one pass over it. Returns false, leaving `text` as it was, when
// any entry is not storable.
bool SetProfileValues(std::string& text, std::span<const ProfileEntry> entries);

// The first `count` characters of `text`. In a text that is valid UTF-8 a
// UTF-8 sequence is one character; any other text is taken as code page 932,
// where a lead byte and the byte that follows it are one character (so no cut
// leaves a lone lead byte) and every other byte is one.
std::string_view CutToCharacters(std::string_view text, std::size_t count);

// Whether `s` is valid UTF-8 (no overlong forms, no surrogates, nothing
// beyond U+10FFFF). A value or file that is not is taken as code page 932.
bool IsValidUtf8(std::string_view s);

// Length of the character at the front of `s` (not empty) in code page 932,
// the code page of files written on Japanese Windows: 2 for a lead byte with
// a byte that can follow it, else 1 (a lead byte without one counts alone).
std::size_t Cp932CharacterLength(std::string_view s);

// --- the routine on files ---------------------------------------------------

struct ProfileWrite {
  std::string section;
  std::string key;
  // Text in UTF-8, written in the file's encoding; or, when `asRead`, bytes
  // as a read of the file gave them, written back as they are.
  std::string value;
  bool asRead = false;
};

// Several writes applied in order to the file's text, then one atomic
// replacement: each goes in as it would alone, in the same order. All or
// nothing: when an entry is not storable, nothing is written and the file
// is not even read (UnstorableValue, with EINVAL), since a save that left a
// value out would tell of a success it did not have.
//
// A file keeps one encoding. One that holds code page 932 text (it is not
// valid UTF-8), or comes to hold it through a value written back as read,
// gets every text in code page 932 (Cp932FromUtf8), so that the programs
// that wrote it can read it; any other file, a new one included, gets
// UTF-8. A text that code page 932 cannot give back, bound for such a file,
// fails the save as a whole (UnencodableValue, with EILSEQ) and the file
// stays as it was: the file as a whole in UTF-8 would be lost to those
// programs, and a character left out or replaced would change the value
// unseen.
//
// Says why when the file could not be read or replaced (a file that cannot
// be read is never replaced, since its other lines would be lost), or
// Other with EINVAL when there was nothing to write.
FileOutcome WriteProfileStrings(const std::string& path, std::span<const ProfileWrite> writes);

}  // namespace zopteran::platform
