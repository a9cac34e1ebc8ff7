#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/private_profile.h"
#include "row_name.h"

namespace zopteran::platform {
namespace {

struct ReadCase {
  const char* name;
  std::string text;
  std::string section;
  std::string key;
  std::string defaultText;
  int size;
  std::string expected;
};
using zopteran::testing::PrintTo;

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, DeliversValueOrDefault) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(ProfileStringFromText(c.text, c.section, c.key, c.defaultText, c.size), c.expected);
}

const std::string kUtf8Ten =
    "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94"
    "\xE5\x85\xAD\xE4\xB8\x83\xE5\x85\xAB\xE4\xB9\x9D\xE5\x8D\x81";

INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileRead,
    ::testing::Values(
        ReadCase{"PlainValue", "[S]\nk=12\n", "S", "k", "d", 10, "12"},
        ReadCase{"SectionCaseIgnored", "[ryoukin]\nTop=5\n", "RYOUKIN", "Top", "0", 10, "5"},
        ReadCase{"KeyCaseIgnored", "[S]\nfilesize=7\n", "S", "FileSize", "0", 10, "7"},
        ReadCase{"NonAsciiCaseNotFolded", "[S]\n\xC3\xA4=1\n", "S", "\xC3\x84", "d", 10, "d"},
        ReadCase{"BlanksAroundNames", "  [ S ]  \n\t k \t= v\n", "S", "k", "d", 10, "v"},
        ReadCase{"BlanksAroundValue", "[S]\nk=  a b \t\n", "S", "k", "d", 10, "a b"},
        ReadCase{"DoubleQuotesRemoved", "[S]\nk=\" a \"\n", "S", "k", "d", 10, " a "},
        ReadCase{"SingleQuotesRemoved", "[S]\nk='x'\n", "S", "k", "d", 10, "x"},
        ReadCase{"OnlyOnePairRemoved", "[S]\nk=\"\"x\"\"\n", "S", "k", "d", 10, "\"x\""},
        ReadCase{"MismatchedQuotesKept", "[S]\nk='x\"\n", "S", "k", "d", 10, "'x\""},
        ReadCase{"LoneQuoteKept", "[S]\nk=\"\n", "S", "k", "d", 10, "\""},
        ReadCase{"EmptyValueIsNotDefault", "[S]\nk=\n", "S", "k", "d", 10, ""},
        ReadCase{"CommentNeverMatches", "[S]\n;k=1\n", "S", "k", "d", 10, "d"},
        ReadCase{"IndentedCommentNeverMatches", "[S]\n  ;k=1\nk=2\n", "S", "k", "d", 10, "2"},
        ReadCase{"LineWithoutEqualsNeverMatches", "[S]\nk\nk=3\n", "S", "k", "d", 10, "3"},
        ReadCase{"FirstKeyWins", "[S]\nk=1\nk=2\n", "S", "k", "d", 10, "1"},
        ReadCase{"FirstSectionWins", "[S]\na=1\n[S]\nk=2\n", "S", "k", "d", 10, "d"},
        ReadCase{"KeyOfOtherSectionIgnored", "[T]\nk=1\n[S]\nj=2\n", "S", "k", "d", 10, "d"},
        ReadCase{"KeyBeforeFirstSectionIgnored", "k=1\n[S]\n", "S", "k", "d", 10, "d"},
        ReadCase{"EqualsInValueKept", "[S]\nk=a=b\n", "S", "k", "d", 10, "a=b"},
        ReadCase{"CrLfFile", "[S]\r\nk=12\r\nj=3\r\n", "S", "j", "d", 10, "3"},
        ReadCase{"CrOnlyFile", "[S]\rk=12\rj=3\r", "S", "j", "d", 10, "3"},
        ReadCase{"CrEndsValue", "[S]\nTop=3000\r; note\n", "S", "Top", "d", 10, "3000"},
        ReadCase{"CrSeparatesKeys", "[S]\nUnitOption(0)=True\rUnitOption(1)=False\n", "S",
                 "UnitOption(1)", "d", 10, "False"},
        ReadCase{"CrEndsSectionHeader", "[T]\nk=1\r[S]\rk=2\n", "S", "k", "d", 10, "2"},
        ReadCase{"CrEndsOtherSection", "[S]\na=1\r[T]\rk=1\n", "S", "k", "d", 10, "d"},
        ReadCase{"LfCrIsTwoBreaks", "[S]\n\rk=4\n", "S", "k", "d", 10, "4"},
        ReadCase{"MixedEndings", "[S]\r\na=1\rb=2\nc=3\r\n", "S", "b", "d", 10, "2"},
        ReadCase{"MixedEndingsLastKey", "[S]\r\na=1\rb=2\nc=3\r\n", "S", "c", "d", 10, "3"},
        ReadCase{"LastLineWithoutBreak", "[S]\nk=12", "S", "k", "d", 10, "12"},
        ReadCase{"ByteOrderMarkBeforeFirstSection", "\xEF\xBB\xBF[S]\nk=1\n", "S", "k", "d", 10,
                 "1"},
        ReadCase{"MissingSectionGivesDefault", "[T]\nk=1\n", "S", "k", "0", 10, "0"},
        ReadCase{"EmptyTextGivesDefault", "", "S", "k", "-1", 10, "-1"},
        ReadCase{"DefaultLosesTrailingBlanks", "", "S", "k", " 03  ", 10, " 03"},
        ReadCase{"CutToSizeLessOne", "[S]\nk=1234567890\n", "S", "k", "d", 10, "123456789"},
        ReadCase{"DefaultCutToo", "", "S", "k", "abcdefghijk", 10, "abcdefghi"},
        ReadCase{"SizeOneGivesNothing", "[S]\nk=1\n", "S", "k", "d", 1, ""},
        ReadCase{"SizeZeroGivesNothing", "[S]\nk=1\n", "S", "k", "d", 0, ""},
        ReadCase{"Utf8CountedByCharacter", "[S]\nk=" + kUtf8Ten + "\n", "S", "k", "d", 10,
                 kUtf8Ten.substr(0, 27)},
        ReadCase{"Utf8NeverSplit", "[S]\nk=12345678\xE4\xB8\x80\xE4\xBA\x8C\n", "S", "k", "d", 10,
                 "12345678\xE4\xB8\x80"},
        ReadCase{"InvalidBytesCountOneEach",
                 "[S]\nk=\xFF\xFE\x80\xC3"
                 "12345678\n",
                 "S", "k", "d", 10,
                 "\xFF\xFE\x80\xC3"
                 "12345"},
        // Not UTF-8, so code page 932: E4 B8 is one double-byte character.
        ReadCase{"TruncatedSequenceIsCp932Pair",
                 "[S]\nk=\xE4\xB8"
                 "1234567890\n",
                 "S", "k", "d", 10,
                 "\xE4\xB8"
                 "12345678"},
        // ①②③④⑤⑥⑦⑧⑨⑩ as written on Japanese Windows.
        ReadCase{"Cp932CountedByCharacter",
                 "[S]\nk=\x87\x40\x87\x41\x87\x42\x87\x43\x87\x44\x87\x45\x87\x46\x87\x47"
                 "\x87\x48\x87\x49\n",
                 "S", "k", "d", 10,
                 "\x87\x40\x87\x41\x87\x42\x87\x43\x87\x44\x87\x45\x87\x46\x87\x47\x87\x48"},
        ReadCase{"Cp932PairNeverSplit", "[S]\nk=12345678\x82\xA0\x82\xA2\n", "S", "k", "d", 10,
                 "12345678\x82\xA0"},
        // Half-width katakana are single bytes in code page 932.
        ReadCase{"Cp932SingleBytesCountOneEach",
                 "[S]\nk=\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\n", "S", "k", "d", 10,
                 "\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9"},
        ReadCase{"Cp932LeadWithoutTrailCountsAlone",
                 "[S]\nk=\x81\x20"
                 "2345678\x81\n",
                 "S", "k", "d", 10,
                 "\x81\x20"
                 "2345678"},
        ReadCase{"InvalidBytesInOtherLineHarmless", "[S]\n\xFF\xC0=\x80\nk=5\n", "S", "k", "d", 10,
                 "5"}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::platform
