#include "settings/ini_value.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/file_io.h"
#include "platform/private_profile.h"
#include "row_name.h"
#include "test_files.h"

namespace zopteran::settings {
namespace {

using zopteran::testing::ReadBytes;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

// One value as a load reads it: the file read whole, the value taken from
// its text.
std::string ReadValue(const std::string& path, std::string_view section, std::string_view key,
                      std::string_view defaultText, int size) {
  return ReadIniValueFromText(platform::ReadFileText(path).bytes, section, key, defaultText, size);
}

// One value as a save writes it.
platform::FileOutcome WriteValue(const std::string& path, std::string section, std::string key,
                                 std::string_view value) {
  const platform::ProfileWrite write{std::move(section), std::move(key), IniTextFromValue(value)};
  return platform::WriteProfileStrings(path, {&write, 1});
}

TEST(ReadIniValueFromText, NineCharactersArrive) {
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  WriteBytes(path, "[SETTEI]\nTeisokuHirumaRyoukin=1234567890\n");
  EXPECT_EQ(ReadValue(path, "SETTEI", "TeisokuHirumaRyoukin", "10", kReadSize), "123456789");
  EXPECT_EQ(ReadValue(path, "SETTEI", "TeisokuYakanRyoukin", "8", kReadSize), "8");
  EXPECT_EQ(ReadValue(dir.file("missing.ini"), "SETTEI", "Top", "0", kReadSize), "0");
}

TEST(ReadIniValueFromText, EndsBeforeCodeZero) {
  const std::string text = std::string(
      "[S]\nk=12\0"
      "34\n",
      11);
  EXPECT_EQ(ReadIniValueFromText(text, "S", "k", "d", kReadSize), "12");
}

struct RoundTripCase {
  const char* name;
  std::string text;
  std::string stored;  // the value part of the key's line
};
using zopteran::testing::PrintTo;

class IniTextRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(IniTextRoundTrip, ComesBackAsTheFieldHeldIt) {
  const RoundTripCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  ASSERT_TRUE(WriteValue(path, "RYOUKIN", "FileSize", c.text));
  EXPECT_EQ(ReadBytes(path), "[RYOUKIN]\nFileSize=" + c.stored + "\n");
  EXPECT_EQ(ReadValue(path, "RYOUKIN", "FileSize", "0", 100), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IniTextRoundTrip,
    ::testing::Values(
        RoundTripCase{"Digits", "1024", "1024"}, RoundTripCase{"Empty", "", ""},
        RoundTripCase{"Letters", "abc", "abc"}, RoundTripCase{"InnerBlank", "1 2", "1 2"},
        RoundTripCase{"LeadingBlank", " 12", "\" 12\""},
        RoundTripCase{"TrailingTab", "12\t", "\"12\t\""},
        RoundTripCase{"InDoubleQuotes", "\"5\"", "\"\"5\"\""},
        RoundTripCase{"InSingleQuotes", "'5'", "\"'5'\""}, RoundTripCase{"OneQuote", "\"5", "\"5"},
        RoundTripCase{"Japanese", "\xE4\xB8\x80\xE4\xBA\x8C", "\xE4\xB8\x80\xE4\xBA\x8C"},
        RoundTripCase{"Semicolon", ";x", ";x"}, RoundTripCase{"Equals", "=1", "=1"}),
    zopteran::testing::RowName());

TEST(IniTextFromValue, TextWithLineBreakIsNotWritten) {
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  WriteBytes(path, "[RYOUKIN]\nFileSize=1\n");
  EXPECT_FALSE(IsStorableIniText("2\n[X]"));
  EXPECT_EQ(WriteValue(path, "RYOUKIN", "FileSize", "2\n[X]").problem,
            platform::FileProblem::UnstorableValue);
  EXPECT_EQ(ReadBytes(path), "[RYOUKIN]\nFileSize=1\n");
}

struct StorableCase {
  const char* name;
  std::string text;
  bool storable;
};
class StorableText : public ::testing::TestWithParam<StorableCase> {};

// A text is storable exactly when a load gives it back after a save.
TEST_P(StorableText, IsWhatAReadGivesBack) {
  const StorableCase& c = GetParam();
  EXPECT_EQ(IsStorableIniText(c.text), c.storable);
  if (!c.storable) return;
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  ASSERT_TRUE(WriteValue(path, "RYOUKIN", "FileSize", c.text));
  EXPECT_EQ(ReadValue(path, "RYOUKIN", "FileSize", "0", 100), c.text);
}

INSTANTIATE_TEST_SUITE_P(Texts, StorableText,
                         ::testing::Values(StorableCase{"Digits", "2000", true},
                                           StorableCase{"LineSeparator",
                                                        "20\xE2\x80\xA8"
                                                        "00",
                                                        true},
                                           StorableCase{"Tab", "20\t00", true},
                                           StorableCase{"TrailingLf", "2000\n", false},
                                           StorableCase{"TrailingCrLf", "2000\r\n", false},
                                           StorableCase{"CrInside", "12\r34", false},
                                           StorableCase{"CodeZero",
                                                        std::string("12\0"
                                                                    "34",
                                                                    5),
                                                        false}),
                         zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::settings
