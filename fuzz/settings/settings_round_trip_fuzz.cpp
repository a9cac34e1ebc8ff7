// Arbitrary bytes as ZOPTERAN.INI, loaded into a value store, saved, loaded
// and saved again, through the same file routines the program uses. The
// second load must give the texts and options of the first one, and each
// position as the text it was saved as, so a save of what was loaded changes
// nothing a user could see; every line of the file that is not
// one of the 44 values must come through the save with its bytes and its line
// break; and a second save must write the first one's bytes again.
//
// The windows show a text that is not UTF-8 as code page 932; here a
// stand-in decoding does (each byte from 0x80 up shown as U+FFFD), which is
// enough to make the shown text differ from the bytes the file holds.
#include <stdlib.h>  // mkdtemp
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "calc/stored_values.h"
#include "fuzz_support.h"
#include "settings/settings_file.h"
#include "settings/value_conversion.h"

namespace {

namespace fs = std::filesystem;
using zopteran::calc::kStoredValues;
using zopteran::calc::StoredValue;
using zopteran::calc::ValueKind;
using zopteran::settings::ValueStore;

std::string original, firstSave, secondSave;
void RemoveFolder();

// One folder for the whole run, in memory when the machine has /dev/shm: a
// save flushes its file to disk, and each input makes two. Removed at the
// end of the run and before a failed check ends it.
std::string folderPath;

void RemoveFolder() {
  std::error_code ec;
  if (!folderPath.empty()) fs::remove_all(folderPath, ec);
}

const std::string& Folder() {
  if (folderPath.empty()) {
    std::error_code ec;
    const fs::path base =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "zopteran-settings-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folderPath = pattern;
    std::atexit(RemoveFolder);
  }
  return folderPath;
}

bool ValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t n = b < 0x80         ? 1
                          : (b >> 5) == 6  ? 2
                          : (b >> 4) == 14 ? 3
                          : (b >> 3) == 30 ? 4
                                           : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

std::string StandInShown(const std::string& bytes) {
  if (ValidUtf8(bytes)) return bytes;
  std::string shown;
  for (const char c : bytes) {
    if (static_cast<unsigned char>(c) < 0x80) {
      shown.push_back(c);
    } else {
      shown += "\xEF\xBF\xBD";
    }
  }
  return shown;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

using zopteran::fuzz::Piece;
using zopteran::fuzz::Pieces;

std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool OurSection(std::string_view name) {
  return SameName(name, "RYOUKIN") || SameName(name, "SETTEI");
}

// The lines a save may change or add: the key lines of the 44 values in
// their sections, and the headers of those sections. Everything else is
// foreign and must come through as it was.
std::vector<Piece> ForeignLines(std::string_view text) {
  std::vector<Piece> foreign;
  std::string_view section;
  bool inSection = false;
  bool first = true;
  for (Piece piece : Pieces(text)) {
    std::string_view line = piece.content;
    if (first && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    first = false;
    const std::string_view trimmed = Trim(line);
    if (trimmed.starts_with('[') && trimmed.find(']') != std::string_view::npos) {
      section = trimmed.substr(1, trimmed.find(']') - 1);
      inSection = true;
      if (OurSection(section)) continue;
    } else if (inSection && OurSection(section) && !trimmed.starts_with(';')) {
      const auto eq = line.find('=');
      bool ours = false;
      for (const StoredValue& row : kStoredValues) {
        if (row.stored() && eq != std::string_view::npos && SameName(row.section(), section) &&
            SameName(line.substr(0, eq), row.key)) {
          ours = true;
        }
      }
      if (ours) continue;
    }
    foreign.push_back(piece);
  }
  return foreign;
}

void CheckForeignLinesKept(std::string_view before, std::string_view after) {
  const std::vector<Piece> old = ForeignLines(before);
  const std::vector<Piece> now = ForeignLines(after);
  Check(old.size() == now.size());
  for (std::size_t i = 0; i < old.size(); ++i) {
    Check(old[i].content == now[i].content);
    // An unterminated last line gets a break when a line is added after it.
    Check(old[i].lineBreak == now[i].lineBreak || old[i].lineBreak.empty());
  }
}

}  // namespace

void zopteran::fuzz::PrintFailureContext() {
  using zopteran::fuzz::PrintEscaped;
  PrintEscaped("file", original);
  PrintEscaped("first save", firstSave);
  PrintEscaped("second save", secondSave);
  RemoveFolder();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& folder = Folder();
  const std::string file = folder + "/ZOPTERAN.INI";
  const zopteran::settings::SettingsLocation location(folder, folder + "/config");
  original.assign(reinterpret_cast<const char*>(data), size);
  firstSave.clear();
  secondSave.clear();
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(original.data(), static_cast<std::streamsize>(original.size()));
    if (!out) {
      RemoveFolder();
      std::abort();
    }
  }

  ValueStore loaded;
  const auto firstLoad = zopteran::settings::LoadSettings(loaded, location, StandInShown);
  Check(!firstLoad.unreadable && !firstLoad.creation);
  Check(zopteran::settings::SaveSettings(loaded, location).ok());
  firstSave = ReadAll(file);
  CheckForeignLinesKept(original, firstSave);

  ValueStore reloaded;
  const auto secondLoad = zopteran::settings::LoadSettings(reloaded, location, StandInShown);
  Check(!secondLoad.unreadable && secondLoad.skippedKeys.empty());
  bool positionsFit = true;
  for (const StoredValue& row : kStoredValues) {
    switch (row.kind) {
      case ValueKind::Text:
        Check(reloaded.text(row.id) == loaded.text(row.id));
        Check(reloaded.storedText(row.id) == loaded.storedText(row.id));
        break;
      case ValueKind::Option:
        Check(reloaded.chosen(row.id) == loaded.chosen(row.id));
        break;
      case ValueKind::Position: {
        // A position is written as a whole number in full or with 7
        // significant digits, and read back from 9 characters: what the file
        // keeps is that text, which must read back as itself. A whole number
        // of more digits than are read is not kept (no window lies there).
        const std::string written = zopteran::settings::PositionText(loaded.twips(row.id));
        if (written.size() > 9) {
          positionsFit = false;
        } else {
          Check(zopteran::settings::PositionText(reloaded.twips(row.id)) == written);
        }
        break;
      }
      case ValueKind::Clock:
        break;
    }
  }
  Check(zopteran::settings::SaveSettings(reloaded, location).ok());
  secondSave = ReadAll(file);
  if (positionsFit) Check(secondSave == firstSave);
  return 0;
}
