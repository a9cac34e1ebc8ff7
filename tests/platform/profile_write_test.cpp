#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/private_profile.h"
#include "row_name.h"

namespace zopteran::platform {
namespace {

struct WriteCase {
  const char* name;
  std::string before;
  std::string section;
  std::string key;
  std::string value;
  std::string after;
};
using zopteran::testing::PrintTo;

class ProfileWriteRules : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWriteRules, ChangesOnlyTheKeysLine) {
  const WriteCase& c = GetParam();
  std::string text = c.before;
  ASSERT_TRUE(SetProfileValue(text, c.section, c.key, c.value));
  EXPECT_EQ(text, c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileWriteRules,
    ::testing::Values(
        WriteCase{"EmptyTextGetsSectionAndKey", "", "S", "k", "1", "[S]\nk=1\n"},
        WriteCase{"MissingSectionAppendedAtEnd", "[T]\na=1\n", "S", "k", "2",
                  "[T]\na=1\n[S]\nk=2\n"},
        WriteCase{"MissingSectionAfterUnterminatedLastLine", "[T]\na=1", "S", "k", "2",
                  "[T]\na=1\n[S]\nk=2\n"},
        WriteCase{"MissingKeyAfterLastKeyOfSection", "[S]\na=1\n;note\n\n[T]\nb=2\n", "S", "k", "3",
                  "[S]\na=1\nk=3\n;note\n\n[T]\nb=2\n"},
        WriteCase{"MissingKeyInSectionWithoutKeys", "[S]\n; only a comment\n[T]\n", "S", "k", "4",
                  "[S]\nk=4\n; only a comment\n[T]\n"},
        WriteCase{"MissingKeyAtUnterminatedEnd", "[S]\na=1", "S", "k", "5", "[S]\na=1\nk=5\n"},
        WriteCase{"ExistingKeyKeepsSpellingAndLayout", "[s]\n  FILESIZE = 1 \n", "S", "FileSize",
                  "99", "[s]\n  FILESIZE =99\n"},
        WriteCase{"ExistingKeyOnlyFirstChanged", "[S]\nk=1\nk=2\n", "S", "k", "9",
                  "[S]\nk=9\nk=2\n"},
        WriteCase{"FirstOfDuplicateSectionsWritten", "[S]\na=1\n[S]\nk=2\n", "S", "k", "3",
                  "[S]\na=1\nk=3\n[S]\nk=2\n"},
        WriteCase{"CommentedKeyNotTaken", "[S]\n;k=1\n", "S", "k", "2", "[S]\nk=2\n;k=1\n"},
        WriteCase{"TextBeforeFirstSectionKept", "junk line\nk=0\n[S]\n", "S", "k", "1",
                  "junk line\nk=0\n[S]\nk=1\n"},
        WriteCase{"CrLfFileKeepsCrLf", "[S]\r\na=1\r\n", "S", "k", "2", "[S]\r\na=1\r\nk=2\r\n"},
        WriteCase{"CrLfExistingKey", "[S]\r\nk=1\r\nz=0\r\n", "S", "k", "2",
                  "[S]\r\nk=2\r\nz=0\r\n"},
        WriteCase{"CrLfNewSection", "[T]\r\na=1\r\n", "S", "k", "2",
                  "[T]\r\na=1\r\n[S]\r\nk=2\r\n"},
        // A CR alone is a line break of its own, and it is kept as it is.
        WriteCase{"LoneCrAtEndIsABreak", "[S]\r\na=1\r", "S", "k", "2", "[S]\r\na=1\rk=2\r\n"},
        WriteCase{"CrOnlyExistingKey", "[S]\rk=1\rz=0\r", "S", "k", "2", "[S]\rk=2\rz=0\r"},
        WriteCase{"CrOnlyNewKey", "[S]\ra=1\r[T]\r", "S", "k", "2", "[S]\ra=1\rk=2\r[T]\r"},
        WriteCase{"CrOnlyNewSection", "[T]\ra=1\r", "S", "k", "2", "[T]\ra=1\r[S]\rk=2\r"},
        WriteCase{"CrOnlyUnterminatedEnd", "[S]\ra=1", "S", "k", "2", "[S]\ra=1\rk=2\r"},
        WriteCase{"NoteAfterCrKept", "[S]\nTop=3000\r; note\n", "S", "Top", "1500",
                  "[S]\nTop=1500\r; note\n"},
        WriteCase{"KeyAfterCrKept", "[S]\nUnitOption(0)=True\rUnitOption(1)=False\n", "S",
                  "UnitOption(0)", "False", "[S]\nUnitOption(0)=False\rUnitOption(1)=False\n"},
        WriteCase{"HeaderAfterCrKept", "[S]\na=1\r[X]\rk=9\n", "S", "a", "5",
                  "[S]\na=5\r[X]\rk=9\n"},
        WriteCase{"NewKeyBeforeHeaderAfterCr", "[S]\na=1\r[X]\rk=9\n", "S", "k", "2",
                  "[S]\na=1\rk=2\n[X]\rk=9\n"},
        WriteCase{"MixedChangedLineKeepsItsBreak", "[S]\r\na=1\rb=2\nc=3\r\n", "S", "b", "7",
                  "[S]\r\na=1\rb=7\nc=3\r\n"},
        WriteCase{"MixedNewKeyTakesFirstLinesBreak", "[S]\r\na=1\rb=2\n", "S", "k", "9",
                  "[S]\r\na=1\rb=2\nk=9\r\n"},
        WriteCase{"MixedNewKeyAfterCrFirstLine", "[S]\ra=1\r\n", "S", "k", "9",
                  "[S]\ra=1\r\nk=9\r"},
        WriteCase{"CrNewKeyBeforeEmptyLfLine", "[S]\ra=1\n\n[T]\r", "S", "k", "2",
                  "[S]\ra=1\nk=2\r\n\n[T]\r"},
        WriteCase{"LfCrIsTwoBreaks", "[S]\n\ra=1\n", "S", "a", "2", "[S]\n\ra=2\n"},
        WriteCase{"ValueWrittenAsItStands", "", "S", "k", " 'q' ", "[S]\nk= 'q' \n"},
        WriteCase{"Utf8ValueBytesUnchanged", "[S]\nk=1\n", "S", "k", "\xE4\xB8\x80",
                  "[S]\nk=\xE4\xB8\x80\n"},
        WriteCase{"InvalidBytesElsewhereUntouched", "[S]\n\xFF=\x80\xC0\nk=1\n\xFE\n", "S", "k",
                  "2", "[S]\n\xFF=\x80\xC0\nk=2\n\xFE\n"},
        WriteCase{"ByteOrderMarkKept", "\xEF\xBB\xBF[S]\nk=1\n", "S", "k", "2",
                  "\xEF\xBB\xBF[S]\nk=2\n"}),
    zopteran::testing::RowName());

struct RefusedCase {
  const char* name;
  std::string section;
  std::string key;
  std::string value;
};

class ProfileWriteRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ProfileWriteRefused, LeavesTextAsItWas) {
  const RefusedCase& c = GetParam();
  const std::string before = "[S]\nk=1\n";
  std::string text = before;
  EXPECT_FALSE(SetProfileValue(text, c.section, c.key, c.value));
  EXPECT_EQ(text, before);
}

INSTANTIATE_TEST_SUITE_P(Entries, ProfileWriteRefused,
                         ::testing::Values(RefusedCase{"LineBreakInValue", "S", "k", "a\nb"},
                                           RefusedCase{"CarriageReturnInValue", "S", "k", "a\rb"},
                                           RefusedCase{"LineBreakInKey", "S", "k\nx", "1"},
                                           RefusedCase{"LineBreakInSection", "S\n", "k", "1"},
                                           RefusedCase{"BracketInSection", "S]", "k", "1"},
                                           RefusedCase{"EqualsInKey", "S", "k=x", "1"},
                                           RefusedCase{"EmptyKey", "S", "", "1"},
                                           RefusedCase{"BlankKey", "S", "  ", "1"},
                                           RefusedCase{"KeyLikeSection", "S", "[k]", "1"},
                                           RefusedCase{"KeyLikeComment", "S", " ;k", "1"}),
                         zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::platform
