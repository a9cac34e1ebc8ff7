#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/private_profile.h"
#include "platform/profile_lines.h"

namespace zopteran::platform {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// FNV-1a over the name as the rules compare it: ASCII case folded. The name
// comes with its blanks trimmed.
std::uint64_t NameHash(std::string_view name) {
  std::uint64_t h = 0xCBF29CE484222325ULL;
  for (char c : name) {
    h ^= static_cast<unsigned char>(AsciiLower(c));
    h *= 0x100000001B3ULL;
  }
  return h;
}

// Trimmed names, compared as the rules do.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

constexpr std::uint64_t kTagBits = 0xFFFFFFFF00000000ULL;

// A table slot: the upper half of the name's hash beside 1 + the name's
// index (0 for an empty slot), so that a probe and a growth seldom touch the
// names themselves.
std::uint64_t SlotValue(std::uint64_t hash, std::size_t index) {
  return (hash & kTagBits) | static_cast<std::uint64_t>(index + 1);
}

std::size_t IndexIn(std::uint64_t slot) {
  return static_cast<std::size_t>(slot & 0xFFFFFFFFULL) - 1;
}

// Where a probe for a name starts, from its tag alone, so that a growth needs
// no name: the tag's bits mixed down (the low bits of FNV-1a alone differ
// little between names that differ in one digit).
std::size_t HomeOf(std::uint64_t slot, std::size_t mask) {
  return static_cast<std::size_t>(((slot & kTagBits) * 0x9E3779B97F4A7C15ULL) >> 40) & mask;
}

// The slot of `name` in an open-addressed table of `names`: the one that
// holds it, or the empty one where it would go.
std::size_t SlotOf(const std::vector<std::uint64_t>& slots,
                   const std::vector<std::string_view>& names, std::string_view name,
                   std::uint64_t hash) {
  const std::size_t mask = slots.size() - 1;
  const std::uint64_t tag = hash & kTagBits;
  std::size_t i = HomeOf(tag, mask);
  while (slots[i] != 0 &&
         ((slots[i] & kTagBits) != tag || !SameName(names[IndexIn(slots[i])], name))) {
    i = (i + 1) & mask;
  }
  return i;
}

// Index of `name` in `names`, or kNone.
std::size_t Find(const std::vector<std::uint64_t>& slots,
                 const std::vector<std::string_view>& names, std::string_view name) {
  if (slots.empty()) return kNone;
  const std::uint64_t found = slots[SlotOf(slots, names, name, NameHash(name))];
  return found == 0 ? kNone : IndexIn(found);
}

// Adds `name` unless it is there: the first of a name wins. Returns whether
// it was added (as names.back()).
bool AddFirst(std::vector<std::uint64_t>& slots, std::vector<std::string_view>& names,
              std::string_view name) {
  const std::uint64_t hash = NameHash(name);
  // At most half full, so that a probe stays short.
  if ((names.size() + 1) * 2 > slots.size()) {
    std::vector<std::uint64_t> grown(std::max<std::size_t>(64, slots.size() * 2), 0);
    const std::size_t mask = grown.size() - 1;
    for (const std::uint64_t slot : slots) {
      if (slot == 0) continue;
      std::size_t i = HomeOf(slot, mask);
      while (grown[i] != 0) i = (i + 1) & mask;
      grown[i] = slot;
    }
    slots.swap(grown);
  }
  const std::size_t slot = SlotOf(slots, names, name, hash);
  if (slots[slot] != 0) return false;
  names.push_back(name);
  slots[slot] = SlotValue(hash, names.size() - 1);
  return true;
}

bool IsBreak(char c) {
  return c == '\n' || c == '\r';
}

std::uint64_t LengthBit(std::size_t length) {
  return std::uint64_t{1} << std::min<std::size_t>(length, 63);
}

}  // namespace

ProfileIndex::ProfileIndex(std::string_view text, std::span<const ProfileName> expected)
    : text_(text) {
  // A header is a `[` that starts its line (blanks aside, and on the first
  // line a byte order mark) with a `]` after it on the line. Only those are
  // looked at here: a section's key lines are walked once it is asked for,
  // and lines of sections no one reads are never walked at all.
  std::size_t nextLf = text.find('\n');
  std::size_t nextCr = text.find('\r');
  std::size_t open = kNone;  // the section whose lines run up to the next header
  for (std::size_t at = text.find('['); at != std::string_view::npos; at = text.find('[', at)) {
    std::size_t begin = at;
    while (begin > 0 && IsProfileBlank(text[begin - 1])) --begin;
    const bool afterMark = begin == kByteOrderMark.size() && text.starts_with(kByteOrderMark);
    if (begin > 0 && !IsBreak(text[begin - 1]) && !afterMark) {
      ++at;
      continue;
    }
    if (afterMark) begin = 0;
    if (nextLf < at) nextLf = text.find('\n', at);
    if (nextCr < at) nextCr = text.find('\r', at);
    const std::size_t contentEnd = std::min({nextLf, nextCr, text.size()});
    const std::string_view content = text.substr(at, contentEnd - at);
    const std::size_t close = content.find(']');
    at = contentEnd;  // nothing else on this line starts one
    if (close == std::string_view::npos) continue;

    ProfileLine header{begin, contentEnd, contentEnd};
    if (contentEnd < text.size()) {
      header.end = contentEnd + 1;
      if (text[contentEnd] == '\r' && header.end < text.size() && text[header.end] == '\n') {
        ++header.end;
      }
    }
    if (open != kNone) sections_[open].linesEnd = begin;
    open = kNone;
    // A later header of a name already seen: no read reaches its lines.
    if (!AddFirst(sectionSlots_, sectionNames_, TrimBlanks(content.substr(1, close - 1)))) {
      continue;
    }
    open = sections_.size();
    Section& section = sections_.emplace_back();
    section.place.header = header;
  }
  if (open != kNone) sections_[open].linesEnd = text.size();

  for (const ProfileName& name : expected) {
    const std::size_t n = Find(sectionSlots_, sectionNames_, TrimBlanks(name.section));
    const std::string_view key = TrimBlanks(name.key);
    if (n == kNone || key.empty()) continue;
    Section& section = sections_[n];
    if (std::none_of(section.expected.begin(), section.expected.end(),
                     [&](std::string_view e) { return SameName(e, key); })) {
      section.expected.push_back(key);
      section.expectedLengths |= LengthBit(key.size());
    }
  }
}

ProfileIndex::Section* ProfileIndex::findSection(std::string_view name) const {
  const std::size_t n = Find(sectionSlots_, sectionNames_, TrimBlanks(name));
  return n == kNone ? nullptr : &sections_[n];
}

namespace {

bool IsExpected(std::uint64_t lengths, const std::vector<std::string_view>& expected,
                std::string_view name) {
  return (lengths & LengthBit(name.size())) != 0 &&
         std::any_of(expected.begin(), expected.end(),
                     [&](std::string_view e) { return SameName(e, name); });
}

}  // namespace

ProfileIndex::Section* ProfileIndex::withKeys(Section& section, std::string_view key) const {
  if (section.keysRead == KeysRead::All) return &section;
  const bool expected =
      key.empty() || IsExpected(section.expectedLengths, section.expected, TrimBlanks(key));
  if (section.keysRead == KeysRead::Expected && expected) return &section;
  // Only the expected keys, unless another is asked for.
  readKeys(section, section.keysRead == KeysRead::None && !section.expected.empty() && expected
                        ? KeysRead::Expected
                        : KeysRead::All);
  return &section;
}

void ProfileIndex::readKeys(Section& section, KeysRead which) const {
  section.keysRead = which;
  section.keys.clear();
  section.keyNames.clear();
  section.keySlots.clear();
  for (ProfileLineWalker lines(text_, section.place.header.end, section.linesEnd); !lines.done();) {
    const ProfileLine line = lines.next();
    const ParsedLine parsed = ParseProfileLine(
        text_.substr(line.begin, line.contentEnd - line.begin), /*firstLine=*/line.begin == 0);
    if (parsed.role != LineRole::Key) continue;
    section.place.lastKey = line;
    const std::string_view name = TrimBlanks(parsed.name);
    if (name.empty()) continue;  // no read asks for it
    if (which == KeysRead::Expected &&
        !IsExpected(section.expectedLengths, section.expected, name)) {
      continue;
    }
    if (AddFirst(section.keySlots, section.keyNames, name)) {
      section.keys.push_back({line, parsed.valueStart});
    }
  }
}

const ProfileIndex::SectionPlace* ProfileIndex::section(std::string_view name) const {
  Section* found = findSection(name);
  return found ? &withKeys(*found, {})->place : nullptr;
}

std::optional<ProfileIndex::KeyPlace> ProfileIndex::key(std::string_view section,
                                                        std::string_view key) const {
  Section* found = findSection(section);
  if (!found) return std::nullopt;
  withKeys(*found, key);
  const std::size_t n = Find(found->keySlots, found->keyNames, TrimBlanks(key));
  if (n == kNone) return std::nullopt;
  return found->keys[n];
}

bool ProfileIndex::endsTerminated() const {
  return text_.empty() || IsBreak(text_.back());
}

std::optional<std::string> ProfileIndex::find(std::string_view section,
                                              std::string_view key) const {
  const std::optional<KeyPlace> place = this->key(section, key);
  if (!place) return std::nullopt;
  const std::string_view content =
      text_.substr(place->line.begin, place->line.contentEnd - place->line.begin);
  return std::string(Unquote(TrimBlanks(content.substr(place->valueStart))));
}

bool SetProfileValues(std::string& text, std::span<const ProfileEntry> entries) {
  for (const ProfileEntry& e : entries) {
    if (!IsStorableProfileEntry(e.section, e.key, e.value)) return false;
  }
  if (entries.empty()) return true;
  const std::string eol(LineEndingOf(text));
  std::vector<ProfileName> names;
  names.reserve(entries.size());
  for (const ProfileEntry& e : entries) names.push_back({e.section, e.key});
  const ProfileIndex index(text, names);

  // What the writes come to, the later write of a key over the earlier:
  // values put into key lines the file has, and new key lines for each
  // section, a section the file has or one appended at the end.
  struct Replacement {
    ProfileIndex::KeyPlace place;
    std::string_view value;
  };
  struct NewKey {
    std::string_view key;
    std::string_view value;
  };
  struct Additions {
    const ProfileIndex::SectionPlace* place;  // nullptr: a section appended
    std::string_view section;
    std::vector<NewKey> keys;
  };
  std::vector<Replacement> replacements;
  std::vector<Additions> additions;
  for (const ProfileEntry& e : entries) {
    const ProfileIndex::SectionPlace* place = index.section(e.section);
    if (place) {
      if (const auto key = index.key(e.section, e.key)) {
        auto r = std::find_if(replacements.begin(), replacements.end(), [&](const Replacement& x) {
          return x.place.line.begin == key->line.begin;
        });
        if (r == replacements.end()) {
          replacements.push_back({*key, e.value});
        } else {
          r->value = e.value;
        }
        continue;
      }
    }
    auto a = std::find_if(additions.begin(), additions.end(), [&](const Additions& x) {
      return place ? x.place == place : !x.place && ProfileNamesMatch(x.section, e.section);
    });
    if (a == additions.end()) a = additions.insert(a, {place, e.section, {}});
    auto k = std::find_if(a->keys.begin(), a->keys.end(),
                          [&](const NewKey& x) { return ProfileNamesMatch(x.key, e.key); });
    if (k == a->keys.end()) {
      a->keys.push_back({e.key, e.value});
    } else {
      k->value = e.value;
    }
  }

  // The changes inside the text, in the order they stand; at one place a
  // value goes in before the lines that follow its line.
  struct Edit {
    std::size_t from;
    std::size_t to;
    int order;
    std::string bytes;
  };
  std::vector<Edit> edits;
  for (const Replacement& r : replacements) {
    edits.push_back({r.place.line.begin + r.place.valueStart, r.place.line.contentEnd, 0,
                     std::string(r.value)});
  }
  bool endTerminated = index.endsTerminated();
  for (const Additions& a : additions) {
    if (!a.place) continue;
    const ProfileLine& after = a.place->lastKey ? *a.place->lastKey : a.place->header;
    const bool lfFollows = after.end < text.size() && text[after.end] == '\n';
    Edit edit{after.end, after.end, 1, {}};
    bool breakFirst = !after.terminated();
    for (const NewKey& k : a.keys) {
      edit.bytes += NewKeyLine(k.key, k.value, eol, std::exchange(breakFirst, false), lfFollows);
    }
    if (after.end == text.size()) endTerminated = true;
    edits.push_back(std::move(edit));
  }
  // New sections go at the end, after any key added to the last section.
  std::string appended;
  for (const Additions& a : additions) {
    if (a.place) continue;
    if (!std::exchange(endTerminated, true)) appended += eol;
    appended.append("[").append(a.section).append("]").append(eol);
    for (const NewKey& k : a.keys) appended += NewKeyLine(k.key, k.value, eol, false, false);
  }
  std::sort(edits.begin(), edits.end(), [](const Edit& x, const Edit& y) {
    return std::tie(x.from, x.order) < std::tie(y.from, y.order);
  });

  std::size_t size = text.size() + appended.size();
  for (const Edit& edit : edits) size += edit.bytes.size();
  std::string out;
  out.reserve(size);
  std::size_t pos = 0;
  for (const Edit& edit : edits) {
    out.append(text, pos, edit.from - pos).append(edit.bytes);
    pos = edit.to;
  }
  out.append(text, pos, std::string::npos).append(appended);
  text = std::move(out);
  return true;
}

}  // namespace zopteran::platform
