#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/cp932_text.h"
#include "platform/file_io.h"
#include "platform/private_profile.h"
#include "profile_file.h"
#include "row_name.h"
#include "test_files.h"

namespace zopteran::platform {
namespace {

using testing::ReadOne;
using zopteran::testing::ReadBytes;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

// A text as a field holds it (UTF-8) and its bytes in code page 932.
struct FormCase {
  const char* name;
  std::string text;
  std::string cp932;
};
void PrintTo(const FormCase& c, std::ostream* os) {
  *os << c.name;
}

// What an input method commits into the fields, and the characters around
// it that code page 932 holds.
const FormCase kForms[] = {
    {"FullWidthZero", "\xEF\xBC\x90", "\x82\x4F"},
    {"FullWidthOne", "\xEF\xBC\x91", "\x82\x50"},
    {"FullWidthTwo", "\xEF\xBC\x92", "\x82\x51"},
    {"FullWidthThree", "\xEF\xBC\x93", "\x82\x52"},
    {"FullWidthFour", "\xEF\xBC\x94", "\x82\x53"},
    {"FullWidthFive", "\xEF\xBC\x95", "\x82\x54"},
    {"FullWidthSix", "\xEF\xBC\x96", "\x82\x55"},
    {"FullWidthSeven", "\xEF\xBC\x97", "\x82\x56"},
    {"FullWidthEight", "\xEF\xBC\x98", "\x82\x57"},
    {"FullWidthNine", "\xEF\xBC\x99", "\x82\x58"},
    {"FullWidthFullStop", "\xEF\xBC\x8E", "\x81\x44"},
    {"FullWidthPlus", "\xEF\xBC\x8B", "\x81\x7B"},
    {"FullWidthHyphenMinus", "\xEF\xBC\x8D", "\x81\x7C"},
    {"IdeographicSpace", "\xE3\x80\x80", "\x81\x40"},
    {"SignedDecimal", "\xEF\xBC\x8D\xEF\xBC\x91\xEF\xBC\x8E\xEF\xBC\x95",
     "\x81\x7C\x82\x50\x81\x44\x82\x54"},
    {"MixedWithAscii", "6\xEF\xBC\x90", "6\x82\x4F"},
    {"WaveDashOfWindows", "\xEF\xBD\x9E", "\x81\x60"},
    {"Kanji", "\xE5\x8D\x81\xE5\x86\x86", "\x8F\x5C\x89\x7E"},
    {"Ascii", "60 +1.5", "60 +1.5"},
};

class Cp932Form : public ::testing::TestWithParam<FormCase> {};

TEST_P(Cp932Form, HasItsWindowsBytes) {
  EXPECT_EQ(Cp932FromUtf8(GetParam().text), GetParam().cp932);
}

// Written into a file that holds code page 932, the text arrives as those
// bytes, and a read gives them back whole.
TEST_P(Cp932Form, GoesIntoACp932FileInItsBytes) {
  const FormCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  const std::string note = "; \x90\xDD\x92\xE8\r\n";  // 設定, in code page 932
  WriteBytes(path, note + "[SETTEI]\r\nHostKijyunByou_Tei=60\r\n");
  ASSERT_TRUE(testing::WriteOne(path, "SETTEI", "HostKijyunByou_Tei", c.text));
  EXPECT_EQ(ReadBytes(path), note + "[SETTEI]\r\nHostKijyunByou_Tei=" + c.cp932 + "\r\n");
  EXPECT_EQ(ReadOne(path, "SETTEI", "HostKijyunByou_Tei", "", 100), c.cp932);
}

INSTANTIATE_TEST_SUITE_P(Forms, Cp932Form, ::testing::ValuesIn(kForms),
                         zopteran::testing::RowName());

// Texts that would not come back as themselves.
struct RefusedCase {
  const char* name;
  std::string text;
};
void PrintTo(const RefusedCase& c, std::ostream* os) {
  *os << c.name;
}

const RefusedCase kRefused[] = {
    {"MinusSign", "\xE2\x88\x92"},         // U+2212, iconv gives U+FF0D's bytes
    {"WaveDashOfJis", "\xE3\x80\x9C"},     // U+301C, the same bytes as U+FF5E
    {"LatinSmallYWithAcute", "\xC3\xBD"},  // no place in code page 932
    {"Emoji", "6\xF0\x9F\x98\x80"},        // nor this
    {"LineSeparator",
     "6\xE2\x80\xA8"
     "0"},  // nor this
    {"ByteOrderMark",
     "\xEF\xBB\xBF"
     "60"},                                                       // nor this
    {"HalfWidthKanaThatReadAsUtf8", "\xEF\xBE\x83\xEF\xBD\xBD"},  // ﾃｽ is C3 BD, ý in UTF-8
    {"NotUtf8", "6\xFF"},
};

class Cp932Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Cp932Refused, HasNoBytes) {
  EXPECT_EQ(Cp932FromUtf8(GetParam().text), std::nullopt);
}

// The save fails as a whole and says why; the file stays as it was.
TEST_P(Cp932Refused, FailsTheSaveIntoACp932File) {
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  const std::string start =
      "[SETTEI]\nDenwaKijyunRyoukin=\x8F\x5C\x89\x7E\nHostKijyunByou_Tei=60\n";
  WriteBytes(path, start);
  const std::vector<ProfileWrite> writes = {
      {"SETTEI", "DenwaKijyunRyoukin", "\x8F\x5C\x89\x7E", true},
      {"SETTEI", "HostKijyunByou_Tei", GetParam().text},
      {"SETTEI", "HostKijyunByou_Kou", "\xEF\xBC\x96\xEF\xBC\x90"},
  };
  const FileOutcome outcome = WriteProfileStrings(path, writes);
  EXPECT_EQ(outcome.problem, FileProblem::UnencodableValue);
  EXPECT_EQ(outcome.error, EILSEQ);
  EXPECT_EQ(ReadBytes(path), start);
}

INSTANTIATE_TEST_SUITE_P(Texts, Cp932Refused, ::testing::ValuesIn(kRefused),
                         zopteran::testing::RowName());

// Which encoding a file gets, from what it holds before the save and from
// the values written back as read.
struct EncodingCase {
  const char* name;
  std::optional<std::string> start;  // nullopt: no file yet
  std::vector<ProfileWrite> writes;
  std::string after;
};
void PrintTo(const EncodingCase& c, std::ostream* os) {
  *os << c.name;
}

class FileEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(FileEncoding, OneForTheWholeFile) {
  const EncodingCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  if (c.start) WriteBytes(path, *c.start);
  ASSERT_TRUE(WriteProfileStrings(path, c.writes));
  EXPECT_EQ(ReadBytes(path), c.after);
}

// ６０ as a field holds it.
const std::string kSixty = "\xEF\xBC\x96\xEF\xBC\x90";

INSTANTIATE_TEST_SUITE_P(
    Files, FileEncoding,
    ::testing::Values(
        EncodingCase{
            "NewFileIsUtf8", std::nullopt, {{"S", "k", kSixty}}, "[S]\nk=" + kSixty + "\n"},
        EncodingCase{
            "AsciiFileIsUtf8", "[S]\nk=60\n", {{"S", "k", kSixty}}, "[S]\nk=" + kSixty + "\n"},
        EncodingCase{"Utf8FileStaysUtf8",
                     "; \xE8\xA8\xAD\xE5\xAE\x9A\n[S]\nk=60\n",
                     {{"S", "k", kSixty}, {"S", "j", "\xE2\x88\x92"}},
                     "; \xE8\xA8\xAD\xE5\xAE\x9A\n[S]\nk=" + kSixty + "\nj=\xE2\x88\x92\n"},
        EncodingCase{"Cp932NoteMakesItCp932",
                     "; \x90\xDD\x92\xE8\n[S]\nk=60\n",
                     {{"S", "k", kSixty}},
                     "; \x90\xDD\x92\xE8\n[S]\nk=\x82\x55\x82\x4F\n"},
        EncodingCase{"Cp932ValueMakesItCp932",
                     "[S]\nk=60\nj=\x82\xA0\n",
                     {{"S", "k", kSixty}, {"S", "j", "\x82\xA0", true}},
                     "[S]\nk=\x82\x55\x82\x4F\nj=\x82\xA0\n"},
        EncodingCase{"Cp932ValueReplacedStillCp932",
                     "[S]\nk=\x82\x55\n",
                     {{"S", "k", kSixty}},
                     "[S]\nk=\x82\x55\x82\x4F\n"},
        // A save into a new file, of values read from a file in code page 932.
        EncodingCase{"NewFileOfValuesReadAsCp932",
                     std::nullopt,
                     {{"S", "k", kSixty}, {"S", "j", "\x82\xA0", true}},
                     "[S]\nk=\x82\x55\x82\x4F\nj=\x82\xA0\n"},
        // Bytes read are written back as they were, in either file.
        EncodingCase{"Utf8ReadBackIntoCp932File",
                     "; \x90\xDD\x92\xE8\n[S]\nk=" + kSixty + "\n",
                     {{"S", "k", kSixty, true}, {"S", "j", kSixty}},
                     "; \x90\xDD\x92\xE8\n[S]\nk=" + kSixty + "\nj=\x82\x55\x82\x4F\n"}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::platform
