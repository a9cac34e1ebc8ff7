// A load reads every key through the index of the whole file and a save
// makes all its writes in one pass; both must come to what the line walk of
// one read or one write at a time gives, on the files where the two are
// built differently: where headers stand, which of several wins, how lines
// end.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_io.h"
#include "platform/private_profile.h"
#include "row_name.h"
#include "test_files.h"

namespace zopteran::platform {
namespace {

using zopteran::testing::ReadBytes;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

struct IndexCase {
  const char* name;
  std::string text;
  std::vector<std::pair<std::string, std::string>> reads;  // section, key
  // Code page 932 values as bytes read (`asRead`), so that both forms write
  // the same bytes.
  std::vector<ProfileWrite> writes;
};
using zopteran::testing::PrintTo;

// ①② and 設定 in code page 932; ー (83 5B) and 表 (95 5C) hold an ASCII byte
// as their second.
const std::string kCircled = "\x87\x40\x87\x41";
const std::string kSettei = "\x90\xDD\x92\xE8";
const std::string kChouon = "\x83\x5B";
const std::string kHyou = "\x95\x5C";

std::string Repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

const IndexCase kCases[] = {
    {"DuplicateSections",
     "[S]\na=1\n[T]\nb=2\n[s]\nk=3\na=4\n[ S ]\nk=5\n",
     {{"S", "a"}, {"S", "k"}, {"s", "A"}, {"T", "b"}},
     {{"S", "k", "6"}, {"S", "a", "7"}, {"s", "j", "8"}, {"T", "k", "9"}}},
    {"DuplicateKeys",
     "[S]\nk=1\nK=2\n k =3\nj=4\nj=5\n",
     {{"S", "k"}, {"S", "j"}},
     {{"S", "k", "6"}, {"S", "j", "7"}, {"S", "K", "8"}}},
    {"KeysBeforeAnySection",
     "k=0\nj=0\n; note\n[S]\nj=1\n",
     {{"S", "k"}, {"S", "j"}, {"", "k"}},
     {{"S", "k", "2"}, {"S", "j", "3"}}},
    {"BlankAndOddLines",
     "[S]\n\n   \n\t\n=\n=v\n  =w\nno equals\n;k=1\n  ;k=2\n#k=3\n[\n[S\n[x=1\nk=4\n",
     {{"S", "k"}, {"S", "#k"}, {"S", "[x"}, {"S", ""}, {"S", "no equals"}},
     {{"S", "k", "5"}, {"S", "new", "6"}, {"S", "#k", "7"}}},
    {"HeaderWithTrailingText",
     "[S] ; the first\nk=1\n[T]junk]\nk=2\n  [ U ]\t;x\nk=3\n",
     {{"S", "k"}, {"T", "k"}, {"U", "k"}, {"T", "junk"}},
     {{"S", "k", "4"}, {"T", "j", "5"}, {"U", "k", "6"}}},
    {"BracketsInsideLines",
     "[S]\nk=[T]\nx [T]\nj=1\n;[T]\n[T]\nk=2\n",
     {{"S", "k"}, {"S", "j"}, {"T", "k"}},
     {{"S", "j", "3"}, {"T", "k", "4"}, {"S", "z", "5"}}},
    {"EmptySectionName",
     "[]\nk=1\n[ ]\nk=2\n",
     {{"", "k"}, {"  ", "k"}},
     {{"", "k", "3"}, {" ", "j", "4"}}},
    {"ByteOrderMark",
     "\xEF\xBB\xBF[S]\nk=1\n\xEF\xBB\xBF[T]\nk=2\n",
     {{"S", "k"}, {"T", "k"}, {"\xEF\xBB\xBF[T]", "k"}},
     {{"S", "k", "3"}, {"T", "k", "4"}, {"S", "j", "5"}}},
    {"ByteOrderMarkThenBlanks",
     "\xEF\xBB\xBF \t[S]\nk=1\n",
     {{"S", "k"}},
     {{"S", "k", "2"}, {"S", "j", "3"}}},
    {"ByteOrderMarkOnKeyBeforeSection",
     "\xEF\xBB\xBFk=1\n[S]\nk=2\n",
     {{"S", "k"}},
     {{"S", "k", "3"}}},
    {"Cp932File",
     "; " + kSettei + "\r\n[S]\r\n" + kHyou + "=" + kCircled + "\r\nk=" + kChouon + "[T]\r\n" +
         kChouon + "[T]\r\nj=" + kHyou + "\r\n",
     {{"S", kHyou}, {"S", "k"}, {"S", "j"}, {"T", "j"}},
     {{"S", kHyou, kCircled + kCircled, true}, {"S", "k", kHyou, true}, {"T", "x", kSettei, true}}},
    {"Cp932SectionName",
     "[" + kSettei + "]\r\nk=1\r\n[" + kHyou + "]\r\nk=2\r\n",
     {{kSettei, "k"}, {kHyou, "k"}},
     {{kSettei, "k", "3"}, {kHyou, "j", "4"}, {kCircled, "k", "5"}}},
    {"VeryLongLines",
     "[S]\nlong=" + Repeated("x", 200000) + "\n" + Repeated(" ", 100000) +
         "[T]\nk=" + Repeated("[", 50000) + "\n" + Repeated("y", 100000) + "=1\nk=2\n",
     {{"S", "long"}, {"T", "k"}, {"T", Repeated("y", 100000)}},
     {{"S", "long", "short"}, {"T", "k", "3"}, {"T", "new", "4"}}},
    {"CrOnly",
     "[S]\rk=1\r[T]\rj=2\r",
     {{"S", "k"}, {"T", "j"}},
     {{"S", "k", "3"}, {"S", "n", "4"}, {"T", "n", "5"}, {"U", "n", "6"}}},
    {"CrLf",
     "[S]\r\nk=1\r\n\r\n[T]\r\nj=2\r\n",
     {{"S", "k"}, {"T", "j"}},
     {{"S", "k", "3"}, {"S", "n", "4"}, {"T", "n", "5"}, {"U", "n", "6"}}},
    {"MixedEndings",
     "[S]\r\na=1\rb=2\n[T]\r[U]\n\rk=3\r\n",
     {{"S", "a"}, {"S", "b"}, {"U", "k"}, {"T", "k"}},
     {{"S", "b", "4"}, {"T", "k", "5"}, {"U", "j", "6"}, {"S", "c", "7"}}},
    {"CrBeforeEmptyLfLine",
     "[S]\ra=1\n\n[T]\r",
     {{"S", "a"}},
     {{"S", "k", "2"}, {"S", "j", "3"}, {"T", "k", "4"}}},
    {"HeaderAfterLoneCr",
     "[S]\na=1\r[X]\rk=9\n",
     {{"S", "a"}, {"X", "k"}, {"S", "k"}},
     {{"S", "a", "5"}, {"S", "k", "2"}, {"X", "k", "3"}}},
    {"UnterminatedLastKey",
     "[S]\na=1",
     {{"S", "a"}},
     {{"S", "a", "2"}, {"S", "k", "3"}, {"T", "k", "4"}, {"S", "j", "5"}}},
    {"UnterminatedLastHeader",
     "[T]\nk=1\n[S]",
     {{"T", "k"}},
     {{"U", "k", "2"}, {"S", "k", "3"}, {"T", "j", "4"}}},
    {"UnterminatedEmptyValue", "[S]\nk=", {{"S", "k"}}, {{"S", "k", "1"}, {"S", "j", "2"}}},
    {"EmptyFile", "", {{"S", "k"}}, {{"S", "k", "1"}, {"T", "k", "2"}, {"s", "j", "3"}}},
    {"OnlyForeignText", "just text\nk=1", {{"S", "k"}}, {{"S", "k", "2"}, {"s", "K", "3"}}},
    {"NewSectionWrittenTwiceInOtherCase",
     "[T]\r\nk=1\r\n",
     {{"T", "k"}},
     {{"New", "a", "1"}, {"T", "b", "2"}, {" NEW\t", "A", "3"}, {"new", "b", "4"}}},
    {"QuotedAndBlankValues",
     "[S]\nk = \"  a  \" \nj='b'\ni=  \n",
     {{"S", "k"}, {"S", "j"}, {"S", "i"}},
     {{"S", "j", "' c '"}, {"S", "i", " "}}},
    {"NulBytes",
     std::string("[S]\nk=1\0002\n[T\0]\nj=3\n", 20),
     {{"S", "k"}, {std::string("T\0", 2), "j"}},
     {{"S", "k", "4"}, {std::string("T\0", 2), "j", "5"}}},
};

class IndexedProfile : public ::testing::TestWithParam<IndexCase> {};

TEST_P(IndexedProfile, ReadsWhatTheLineWalkReads) {
  const IndexCase& c = GetParam();
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  WriteBytes(path, c.text);
  const FileText file = ReadFileText(path);
  ASSERT_EQ(file.status, ReadStatus::Ok);
  // Without the keys to come, with all of them, and with every other one,
  // so that the rest are asked for unexpected.
  std::vector<ProfileName> all, everyOther;
  for (const auto& [section, key] : c.reads) {
    all.push_back({section, key});
    if (all.size() % 2 == 1) everyOther.push_back(all.back());
  }
  const ProfileIndex plain(file.bytes);
  const ProfileIndex expectingAll(file.bytes, all);
  const ProfileIndex expectingSome(file.bytes, everyOther);
  for (const ProfileIndex* index : {&plain, &expectingAll, &expectingSome}) {
    for (const auto& [section, key] : c.reads) {
      EXPECT_EQ(index->find(section, key), FindProfileValue(file.bytes, section, key))
          << "[" << section << "] " << key;
      for (int size : {1, 4, 10, 300000}) {
        EXPECT_EQ(ProfileStringFromIndex(*index, section, key, "dflt ", size),
                  ProfileStringFromText(file.bytes, section, key, "dflt ", size))
            << "[" << section << "] " << key << " size " << size;
      }
    }
  }
}

// One save of all the writes leaves the bytes that the writes one at a time
// leave, the lines it does not own as they were.
TEST_P(IndexedProfile, SavesWhatWritesOneAtATimeSave) {
  const IndexCase& c = GetParam();
  std::string oneAtATime = c.text;
  for (const ProfileWrite& w : c.writes) {
    ASSERT_TRUE(SetProfileValue(oneAtATime, w.section, w.key, w.value));
  }
  TempDir dir;
  const std::string path = dir.file("ZOPTERAN.INI");
  WriteBytes(path, c.text);
  ASSERT_TRUE(WriteProfileStrings(path, c.writes));
  EXPECT_EQ(ReadBytes(path), oneAtATime);
  // And each write read back as the line walk reads it.
  const std::string saved = ReadBytes(path);
  const ProfileIndex index(saved);
  for (const ProfileWrite& w : c.writes) {
    EXPECT_EQ(index.find(w.section, w.key), FindProfileValue(saved, w.section, w.key))
        << "[" << w.section << "] " << w.key;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, IndexedProfile, ::testing::ValuesIn(kCases),
                         zopteran::testing::RowName());

TEST(IndexedProfile, RefusesAllWritesForOneUnstorable) {
  std::string text = "[S]\nk=1\n";
  const ProfileEntry entries[] = {{"S", "k", "2"}, {"S", "j", "a\nb"}, {"T", "k", "3"}};
  EXPECT_FALSE(SetProfileValues(text, entries));
  EXPECT_EQ(text, "[S]\nk=1\n");
}

}  // namespace
}  // namespace zopteran::platform
