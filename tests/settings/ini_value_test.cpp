#include "settings/ini_value.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "row_name.h"
#include "test_files.h"

namespace zopteran::settings {
namespace {

using zopteran::testing::ReadBytes;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

TEST(ReadIniValue, NineCharactersArrive) {
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  WriteBytes(path, "[SETTEI]\nTeisokuHirumaRyoukin=1234567890\n");
  EXPECT_EQ(ReadIniValue(path, "SETTEI", "TeisokuHirumaRyoukin", "10", kReadSize), "123456789");
  EXPECT_EQ(ReadIniValue(path, "SETTEI", "TeisokuYakanRyoukin", "8", kReadSize), "8");
  EXPECT_EQ(ReadIniValue(dir.file("missing.ini"), "SETTEI", "Top", "0", kReadSize), "0");
}

TEST(ReadIniValue, EndsBeforeCodeZero) {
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
void PrintTo(const RoundTripCase& c, std::ostream* os) {
  *os << c.name;
}

class IniTextRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(IniTextRoundTrip, ComesBackAsTheFieldHeldIt) {
  const RoundTripCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  ASSERT_TRUE(WriteIniValue(path, "RYOUKIN", "FileSize", c.text));
  EXPECT_EQ(ReadBytes(path), "[RYOUKIN]\nFileSize=" + c.stored + "\n");
  EXPECT_EQ(ReadIniValue(path, "RYOUKIN", "FileSize", "0", 100), c.text);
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

TEST(WriteIniValue, TextWithLineBreakIsNotWritten) {
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  WriteBytes(path, "[RYOUKIN]\nFileSize=1\n");
  EXPECT_FALSE(WriteIniValue(path, "RYOUKIN", "FileSize", "2\n[X]"));
  EXPECT_EQ(ReadBytes(path), "[RYOUKIN]\nFileSize=1\n");
}

}  // namespace
}  // namespace zopteran::settings
