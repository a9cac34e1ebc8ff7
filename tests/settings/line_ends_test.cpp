// A settings file keeps working whatever line breaks an editor left in it:
// CR LF, LF, CR alone, or a mix of them.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "row_name.h"
#include "settings/settings_file.h"
#include "stored_values_support.h"
#include "test_files.h"

namespace zopteran::settings {
namespace {

using calc::ValueId;

using zopteran::testing::ReadBytes;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

// The lines of a file the user has had for a while: no value is a design
// value, so a key the load misses shows; a note and a foreign section that a
// save must keep.
std::vector<std::string> StoredLines() {
  std::vector<std::string> lines{"; edited by hand"};
  std::istringstream design(kDesignFile);
  for (std::string line; std::getline(design, line);) {
    const auto eq = line.find('=');
    const std::string key = eq == std::string::npos ? "" : line.substr(0, eq);
    if (line == "[SETTEI]") {
      lines.push_back("[Foreign]");
      lines.push_back("x=1");
    } else if (key == "FileSize") {
      line = "FileSize=4096";
    } else if (key == "UnitOption(0)") {
      line = "UnitOption(0)=True";
    } else if (key == "UnitOption(1)") {
      line = "UnitOption(1)=False";
    } else if (!key.empty() && key.find("Option") == std::string::npos) {
      line.insert(eq + 1, "7");  // Top=74635, TeisokuHirumaRyoukin=710, ...
    }
    lines.push_back(line);
  }
  return lines;
}

// The lines joined, line i ending with breaks[i % breaks.size()].
std::string Joined(const std::vector<std::string>& lines, const std::vector<std::string>& breaks) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += lines[i] + breaks[i % breaks.size()];
  return text;
}

struct EndingCase {
  const char* name;
  std::vector<std::string> breaks;
};
using zopteran::testing::PrintTo;

class LineEnds : public ::testing::TestWithParam<EndingCase> {
 protected:
  SettingsLocation location() const { return SettingsLocation(dir.path(), dir.file("config")); }
  std::string iniPath() const { return dir.file("ZOPTERAN.INI"); }

  TempDir dir;
};

// The file of `lines` joined with this row's breaks, loaded into `store`;
// every key of it was read.
void LoadLines(const std::vector<std::string>& lines, const std::vector<std::string>& breaks,
               const std::string& path, const SettingsLocation& location, ValueStore& store) {
  WriteBytes(path, Joined(lines, breaks));
  const LoadReport report = LoadSettings(store, location);
  EXPECT_EQ(report.path, path);
  EXPECT_FALSE(report.unreadable);
  EXPECT_FALSE(report.creation.has_value()) << "the file was taken for missing";
  EXPECT_TRUE(report.skippedKeys.empty());
}

// A save that must write `path` and say it did.
void ExpectSaved(const ValueStore& store, const SettingsLocation& location,
                 const std::string& path) {
  const SaveReport report = SaveSettings(store, location);
  EXPECT_TRUE(report.ok()) << static_cast<int>(report.outcome.problem);
  EXPECT_EQ(report.path, path);
}

TEST_P(LineEnds, LoadReadsEveryStoredValue) {
  ValueStore store;
  LoadLines(StoredLines(), GetParam().breaks, iniPath(), location(), store);
  EXPECT_TRUE(store.chosen(ValueId::UnitOption0));  // KB, as stored
  EXPECT_FALSE(store.chosen(ValueId::UnitOption1));
  EXPECT_EQ(store.twips(ValueId::RyoukinTop), 74635.0f);
  EXPECT_EQ(store.twips(ValueId::SetteiLeft), 760.0f);
  for (const auto& [key, text] : TextsOf(store)) {
    SCOPED_TRACE(key);
    const std::string design = TextsOf(ValueStore()).at(key);
    EXPECT_EQ(text, key == "FileSize" ? "4096" : "7" + design);
  }
}

// A tariff changed and changed back: the first save shows in the file, and
// the second gives back the file as it was, byte for byte.
TEST_P(LineEnds, SaveOfWhatWasLoadedKeepsEveryByte) {
  const std::vector<std::string> lines = StoredLines();
  const std::string file = Joined(lines, GetParam().breaks);
  ValueStore store;
  LoadLines(lines, GetParam().breaks, iniPath(), location(), store);
  const std::string loaded = store.text(ValueId::DenwaKijyunRyoukin);
  store.setText(ValueId::DenwaKijyunRyoukin, "12");
  ExpectSaved(store, location(), iniPath());
  ASSERT_NE(ReadBytes(iniPath()), file) << "the save wrote nothing";
  store.setText(ValueId::DenwaKijyunRyoukin, loaded);
  ExpectSaved(store, location(), iniPath());
  EXPECT_EQ(ReadBytes(iniPath()), file);
}

TEST_P(LineEnds, ChangedTariffChangesOnlyItsValue) {
  std::vector<std::string> lines = StoredLines();
  ValueStore store;
  LoadLines(lines, GetParam().breaks, iniPath(), location(), store);
  store.setText(ValueId::DenwaKijyunRyoukin, "12");
  ExpectSaved(store, location(), iniPath());
  for (std::string& line : lines) {
    if (line.starts_with("DenwaKijyunRyoukin=")) line = "DenwaKijyunRyoukin=12";
  }
  EXPECT_EQ(ReadBytes(iniPath()), Joined(lines, GetParam().breaks));
}

INSTANTIATE_TEST_SUITE_P(Files, LineEnds,
                         ::testing::Values(EndingCase{"Lf", {"\n"}}, EndingCase{"CrLf", {"\r\n"}},
                                           EndingCase{"CrOnly", {"\r"}},
                                           EndingCase{"Mixed", {"\r\n", "\r", "\n"}},
                                           EndingCase{"MixedCrFirst", {"\r", "\n", "\r\n", "\r"}}),
                         zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::settings
