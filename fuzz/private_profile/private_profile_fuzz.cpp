// Arbitrary file bytes, then arbitrary writes and reads on them through the
// in-memory form of the profile routines (the file forms are these plus one
// read and one replacement). After every write the key reads back its value,
// every line that did not hold the key is unchanged with its line break, and
// new lines take the break of the first line. Beside the line walk of one
// read or write, the forms a load and a save use: every read through the
// index of the text gives what the walk gives, and all the writes made in one
// pass leave the text the writes one at a time leave.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/private_profile.h"

namespace {

// What the step at hand worked on, printed when a check fails.
struct Context {
  std::string before, after, section, key, value;
} context;

}  // namespace

void zopteran::fuzz::PrintFailureContext() {
  using zopteran::fuzz::PrintEscaped;
  PrintEscaped("before", context.before);
  PrintEscaped("after", context.after);
  PrintEscaped("section", context.section);
  PrintEscaped("key", context.key);
  PrintEscaped("value", context.value);
}

namespace {

using zopteran::platform::FindProfileValue;
using zopteran::platform::IsStorableProfileEntry;
using zopteran::platform::ProfileEntry;
using zopteran::platform::ProfileIndex;
using zopteran::platform::ProfileName;
using zopteran::platform::ProfileStringFromIndex;
using zopteran::platform::ProfileStringFromText;
using zopteran::platform::SetProfileValue;
using zopteran::platform::SetProfileValues;

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// What the read rules make of a stored value, written out once more here.
std::string AsRead(std::string_view value) {
  value = Trim(value);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

using zopteran::fuzz::Piece;
using zopteran::fuzz::Pieces;

bool SameName(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A line (with or without its CR) that is a key line of `key`.
bool HoldsKey(std::string_view piece, std::string_view key, bool firstLine) {
  if (firstLine && piece.starts_with("\xEF\xBB\xBF")) piece.remove_prefix(3);
  const auto eq = piece.find('=');
  return eq != std::string_view::npos && SameName(piece.substr(0, eq), key);
}

void CheckWrite(const std::string& before, const std::string& after, std::string_view section,
                std::string_view key, std::string_view value) {
  Check(FindProfileValue(after, section, key) == AsRead(value));

  const auto old = Pieces(before);
  const auto now = Pieces(after);
  // New lines, and an unterminated last line they follow, take the break of
  // the first line, or LF.
  const std::string_view eol =
      !old.empty() && !old[0].lineBreak.empty() ? old[0].lineBreak : std::string_view("\n");
  std::size_t prefix = 0;
  while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) ++prefix;
  if (prefix + 1 == old.size() && prefix < now.size() && old[prefix].lineBreak.empty() &&
      now[prefix].content == old[prefix].content && now[prefix].lineBreak == eol) {
    ++prefix;
  }
  std::size_t suffix = 0;
  while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
         old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix]) {
    ++suffix;
  }
  const std::size_t oldMiddle = old.size() - prefix - suffix;
  const std::size_t newMiddle = now.size() - prefix - suffix;
  const bool existed = FindProfileValue(before, section, key).has_value();
  if (existed) {
    // One line changed, and it held the key; its line break stayed.
    Check(oldMiddle <= 1 && newMiddle == oldMiddle);
    if (oldMiddle == 1) {
      Check(HoldsKey(old[prefix].content, key, prefix == 0) &&
            HoldsKey(now[prefix].content, key, prefix == 0));
      Check(old[prefix].lineBreak == now[prefix].lineBreak);
    }
  } else {
    // Only new lines: the key's and maybe its section's header.
    Check(oldMiddle == 0 && newMiddle >= 1 && newMiddle <= 2);
    for (std::size_t i = prefix; i < prefix + newMiddle; ++i) {
      Check(HoldsKey(now[i].content, key, false) || Trim(now[i].content).starts_with('['));
      // A CR alone would join the LF of an empty line that follows.
      const bool beforeEmptyLfLine =
          i + 1 < now.size() && now[i + 1] == Piece{std::string_view(), "\n"};
      Check(now[i].lineBreak == eol ||
            (eol == "\r" && now[i].lineBreak == "\r\n" && beforeEmptyLfLine));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  std::string text = input.ConsumeRandomLengthString(4096);
  const std::string start = text;
  // Every write asked for, and whether it was made; kept for the one pass.
  std::vector<std::string> sections, keys, values;
  std::vector<bool> made;
  for (int step = 0; step < 16 && input.remaining_bytes() > 0; ++step) {
    const bool write = input.ConsumeBool();
    const std::string section = input.ConsumeRandomLengthString(32);
    const std::string key = input.ConsumeRandomLengthString(32);
    if (!write) {
      const std::string defaultText = input.ConsumeRandomLengthString(16);
      const int readSize = input.ConsumeIntegralInRange(-2, 40);
      const std::string got = ProfileStringFromText(text, section, key, defaultText, readSize);
      Check(got.size() <= static_cast<std::size_t>(readSize > 0 ? readSize - 1 : 0) * 4);
      context = {text, text, section, key, defaultText};
      // The index without the keys to come, expecting this one, and
      // expecting another of the same section (the default text's name).
      const ProfileName expected[] = {{section, key}, {section, defaultText}};
      const ProfileIndex plain(text);
      const ProfileIndex expecting(text, {expected, 1});
      const ProfileIndex expectingOther(text, {expected + 1, 1});
      for (const ProfileIndex* index : {&plain, &expecting, &expectingOther}) {
        Check(index->find(section, key) == FindProfileValue(text, section, key));
        Check(ProfileStringFromIndex(*index, section, key, defaultText, readSize) == got);
      }
      continue;
    }
    const std::string value = input.ConsumeRandomLengthString(64);
    const std::string before = text;
    const bool stored = SetProfileValue(text, section, key, value);
    context = {before, text, section, key, value};
    Check(stored == IsStorableProfileEntry(section, key, value));
    sections.push_back(section);
    keys.push_back(key);
    values.push_back(value);
    made.push_back(stored);
    if (!stored) {
      Check(text == before);
      continue;
    }
    CheckWrite(before, text, section, key, value);
    Check(ProfileIndex(text).find(section, key) == FindProfileValue(text, section, key));
  }

  std::vector<ProfileEntry> all, storable;
  for (std::size_t i = 0; i < made.size(); ++i) {
    all.push_back({sections[i], keys[i], values[i]});
    if (made[i]) storable.push_back(all.back());
  }
  std::string batched = start;
  context = {start, text, "(the writes in one pass)", "", ""};
  Check(SetProfileValues(batched, storable));
  Check(batched == text);
  // One entry that cannot be stored keeps all the others out.
  if (storable.size() < all.size()) {
    batched = start;
    Check(!SetProfileValues(batched, all));
    Check(batched == start);
  }
  return 0;
}
