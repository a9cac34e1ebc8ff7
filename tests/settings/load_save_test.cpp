#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <ostream>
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
using zopteran::testing::RunWherePermissionsHold;
using zopteran::testing::TempDir;
using zopteran::testing::WriteBytes;

// Each test gets a new folder without a settings file and a store still holding the design values.
// A test that needs an existing file must write or save one first.
class LoadSave : public ::testing::Test {
 protected:
  // The same path that location() leads to through its first folder, so the tests can prepare and
  // inspect the file that load and save work on.
  std::string iniPath() const { return dir.file("ZOPTERAN.INI"); }
  SettingsLocation location() const { return SettingsLocation(dir.path(), dir.file("config")); }

  TempDir dir;
  ValueStore store;
};

// With no file present, the load writes one and leaves the store alone.
TEST_F(LoadSave, FirstStartCreatesFileFromDesignValues) {
  const LoadReport report = LoadSettings(store, location());
  EXPECT_TRUE(report.created());
  EXPECT_EQ(ReadBytes(iniPath()), kDesignFile);
  // Nothing was read: the windows stay where they were designed to be.
  EXPECT_EQ(store.twips(ValueId::RyoukinTop), 4635.0f);
  EXPECT_EQ(store.twips(ValueId::SetteiLeft), 60.0f);
}

TEST_F(LoadSave, SaveThenLoadGivesBackEveryValue) {
  store.setText(ValueId::FileSize, "12345678");
  store.setText(ValueId::DenwaKijyunRyoukin, "\xE5\x8D\x81\xE5\x86\x86");  // 十円
  // An empty text is a value of its own: it must come back empty, not as the design value 03.
  store.setText(ValueId::HostYakanKaishiJi, "");
  store.setChosen(ValueId::UnitOption0, true);
  // Turning button 1 on also clears button 0, which is on by design, so the round trip covers a
  // pair that differs from the defaults.
  store.setChosen(ValueId::KousokuTelOption1, true);
  // A negative and a fractional position. Both are exact in a float, so the checks below can
  // compare with plain equality.
  store.setTwips(ValueId::RyoukinTop, -450.0f);
  store.setTwips(ValueId::RyoukinLeft, 33.5f);
  ASSERT_TRUE(SaveSettings(store, location()));

  // A second store starts from the design values, so whatever matches the changed ones must have
  // come through the file.
  ValueStore loaded;
  const LoadReport report = LoadSettings(loaded, location());
  EXPECT_FALSE(report.created());
  EXPECT_TRUE(report.skippedKeys.empty());
  EXPECT_EQ(TextsOf(loaded), TextsOf(store));
  EXPECT_EQ(OptionsOf(loaded), OptionsOf(store));
  EXPECT_EQ(loaded.twips(ValueId::RyoukinTop), -450.0f);
  EXPECT_EQ(loaded.twips(ValueId::RyoukinLeft), 33.5f);
}

// An empty file counts as existing: nothing is created, and each missing key takes a default. For
// texts and options that is the design value, but for window positions it is 0, not the designed
// 4635 or 60.
TEST_F(LoadSave, EmptyFileGivesDefaultsAndTopLeftCorner) {
  WriteBytes(iniPath(), "");
  // Values unlike the defaults, so the comparisons below fail if the load merely leaves missing
  // keys untouched.
  store.setText(ValueId::FileSize, "77");
  store.setChosen(ValueId::UnitOption0, true);
  const LoadReport report = LoadSettings(store, location());
  EXPECT_FALSE(report.created());
  EXPECT_TRUE(report.skippedKeys.empty());
  EXPECT_EQ(TextsOf(store), TextsOf(ValueStore()));
  EXPECT_EQ(OptionsOf(store), OptionsOf(ValueStore()));
  EXPECT_EQ(store.twips(ValueId::RyoukinTop), 0.0f);
  EXPECT_EQ(store.twips(ValueId::RyoukinLeft), 0.0f);
  EXPECT_EQ(store.twips(ValueId::SetteiTop), 0.0f);
  EXPECT_EQ(store.twips(ValueId::SetteiLeft), 0.0f);
  EXPECT_EQ(ReadBytes(iniPath()), "");  // a load never writes an existing file
}

// Defaults apply key by key: the keys of the absent section fall back while those of [SETTEI] are
// still read.
TEST_F(LoadSave, MissingRyoukinSectionTakesItsDefaults) {
  std::string file = kDesignFile;
  file = file.substr(file.find("[SETTEI]"));
  // The counts are the lengths of the searched texts, here 19 for "DenwaHirumaDai1=180". If the
  // design file no longer holds such a text, find gives npos and replace throws, so the test
  // cannot pass on an unedited file.
  file.replace(file.find("DenwaHirumaDai1=180"), 19, "DenwaHirumaDai1=200");
  file.replace(file.find("Top=300"), 7, "Top=600");
  WriteBytes(iniPath(), file);
  store.setText(ValueId::FileSize, "5");
  LoadSettings(store, location());
  EXPECT_EQ(store.text(ValueId::FileSize), "0");
  EXPECT_EQ(store.twips(ValueId::RyoukinTop), 0.0f);
  EXPECT_EQ(store.twips(ValueId::RyoukinLeft), 0.0f);
  EXPECT_EQ(store.text(ValueId::DenwaHirumaDai1), "200");
  EXPECT_EQ(store.twips(ValueId::SetteiTop), 600.0f);
  EXPECT_EQ(store.twips(ValueId::SetteiLeft), 60.0f);
}

// The limit counts characters, not bytes: ten kanji of three bytes each are cut to nine, which is
// 27 bytes.
TEST_F(LoadSave, StoredTextsArriveCutToNineCharacters) {
  WriteBytes(iniPath(),
             "[RYOUKIN]\nTop=1234567890\nFileSize=1234567890\n"
             "[SETTEI]\nDenwaKijyunRyoukin=\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B"
             "\xE4\xBA\x94\xE5\x85\xAD\xE4\xB8\x83\xE5\x85\xAB\xE4\xB9\x9D\xE5\x8D\x81\n");
  LoadSettings(store, location());
  EXPECT_EQ(store.text(ValueId::FileSize), "123456789");
  // The position text is cut before it is converted: 1234567890 becomes 123456789. A float cannot
  // hold that number exactly, but the expected literal rounds the same way.
  EXPECT_EQ(store.twips(ValueId::RyoukinTop), 123456789.0f);
  EXPECT_EQ(store.text(ValueId::DenwaKijyunRyoukin),
            "\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94\xE5\x85\xAD\xE4\xB8\x83"
            "\xE5\x85\xAB\xE4\xB9\x9D");
}

struct OptionCase {
  const char* name;
  std::string stored;
  bool skipped;  // conversion failure: the button keeps its state
  bool chosen;   // button 0 afterwards; it starts unchosen
};
using zopteran::testing::PrintTo;

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one LoadSave already has.
class LoadOption : public LoadSave, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(LoadOption, SetsButtonOrSkipsIt) {
  const OptionCase& c = GetParam();
  // Button 1 is stored as False because a True there would clear button 0 and hide what its own
  // text did.
  WriteBytes(iniPath(), "[RYOUKIN]\nUnitOption(0)=" + c.stored + "\nUnitOption(1)=False\n");
  store.setChosen(ValueId::UnitOption0, false);
  store.setChosen(ValueId::UnitOption1, false);
  const LoadReport report = LoadSettings(store, location());
  // A skipped key is reported as section, dot, key, spelled as in the file.
  EXPECT_EQ(report.skippedKeys, c.skipped ? std::vector<std::string>{"RYOUKIN.UnitOption(0)"}
                                          : std::vector<std::string>{});
  EXPECT_EQ(store.chosen(ValueId::UnitOption0), c.chosen);
  EXPECT_FALSE(store.chosen(ValueId::UnitOption1));
}

// True and False are taken in any of the tried letter cases, and numbers count as on unless they
// are zero, so "5" is on and "0.0" is off. Other words and an empty text fail to convert; unlike
// an empty position, an empty option is skipped.
INSTANTIATE_TEST_SUITE_P(Texts, LoadOption,
                         ::testing::Values(OptionCase{"True", "True", false, true},
                                           OptionCase{"Upper", "TRUE", false, true},
                                           OptionCase{"Lower", "true", false, true},
                                           OptionCase{"MinusOne", "-1", false, true},
                                           OptionCase{"Five", "5", false, true},
                                           OptionCase{"False", "False", false, false},
                                           OptionCase{"Zero", "0", false, false},
                                           OptionCase{"ZeroPointZero", "0.0", false, false},
                                           OptionCase{"Yes", "yes", true, false},
                                           OptionCase{"On", "on", true, false},
                                           OptionCase{"Empty", "", true, false}),
                         zopteran::testing::RowName());

struct PositionCase {
  const char* name;
  std::string stored;
  bool skipped;
  float top;  // of the main window afterwards
};

class LoadPosition : public LoadSave, public ::testing::WithParamInterface<PositionCase> {};

// Left stands after Top in the file and has a good value in each row, which shows whether a bad
// Top stops the load.
TEST_P(LoadPosition, MovesWindowOrSkipsIt) {
  const PositionCase& c = GetParam();
  WriteBytes(iniPath(), "[RYOUKIN]\nTop=" + c.stored + "\nLeft=45\n");
  const LoadReport report = LoadSettings(store, location());
  EXPECT_EQ(store.twips(ValueId::RyoukinTop), c.top);
  EXPECT_EQ(store.twips(ValueId::RyoukinLeft), 45.0f);  // the load goes on after a failure
  EXPECT_EQ(report.skippedKeys,
            c.skipped ? std::vector<std::string>{"RYOUKIN.Top"} : std::vector<std::string>{});
}

// A text is read as far as it is a number: "12abc" gives 12, and a text with no leading number
// gives 0 without being reported. 1E39 is a number but exceeds the largest float, about 3.4E38, so
// that key is skipped and the window keeps its designed 4635.
INSTANTIATE_TEST_SUITE_P(Texts, LoadPosition,
                         ::testing::Values(PositionCase{"Whole", "1500", false, 1500.0f},
                                           PositionCase{"LeadingNumber", "12abc", false, 12.0f},
                                           PositionCase{"Letters", "abc", false, 0.0f},
                                           PositionCase{"Empty", "", false, 0.0f},
                                           PositionCase{"Blanks", "\"   \"", false, 0.0f},
                                           PositionCase{"BeyondFloat", "1E39", true, 4635.0f}),
                         zopteran::testing::RowName());

// Both keys of one option group; button 0 is set before button 1, and only
// setting a button on clears its partner.
struct GroupCase {
  const char* name;
  const char* stored0;
  const char* stored1;
  bool chosen0;  // afterwards
  bool chosen1;
};

class LoadGroup : public LoadSave, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(LoadGroup, EndsWithTheButtonsTheKeysLeave) {
  const GroupCase& c = GetParam();
  // The std::string is needed to start the chain, since a literal and a const char* cannot be
  // added to each other.
  WriteBytes(iniPath(), std::string("[RYOUKIN]\nTeisokuTelOption(0)=") + c.stored0 +
                            "\nTeisokuTelOption(1)=" + c.stored1 + "\n");
  LoadSettings(store, location());
  EXPECT_EQ(store.chosen(ValueId::TeisokuTelOption0), c.chosen0);
  EXPECT_EQ(store.chosen(ValueId::TeisokuTelOption1), c.chosen1);
}

// With True and True, button 0 goes on, then button 1 goes on and clears it. With False and False,
// button 0 loses its designed on state and nothing turns its partner on, so the group ends with no
// button chosen.
INSTANTIATE_TEST_SUITE_P(
    Pairs, LoadGroup,
    ::testing::Values(GroupCase{"AsSavedButtonZero", "True", "False", true, false},
                      GroupCase{"AsSavedButtonOne", "False", "True", false, true},
                      GroupCase{"BothTrueEndsWithButtonOne", "True", "True", false, true},
                      GroupCase{"BothFalseEndsWithNeither", "False", "False", false, false}),
    zopteran::testing::RowName());

// One bad value in each section, with good values after them that must still arrive.
TEST_F(LoadSave, BadValueNoLongerEndsTheLoad) {
  std::string file = kDesignFile;
  file.replace(file.find("UnitOption(0)=False"), 19, "UnitOption(0)=yes");
  file.replace(file.find("FileSize=0"), 10, "FileSize=64");
  file.replace(file.find("KousokuHirumaRyoukin=25"), 23, "KousokuHirumaRyoukin=31");
  // The first match is the one in [SETTEI], because the Top of [RYOUKIN] is 4635.
  file.replace(file.find("Top=300"), 7, "Top=1E40");
  WriteBytes(iniPath(), file);
  // Starts on, so the skipped key alone would leave it on; the False expected below can then come
  // from its partner's key.
  store.setChosen(ValueId::UnitOption0, true);
  const LoadReport report = LoadSettings(store, location());
  EXPECT_EQ(report.skippedKeys, (std::vector<std::string>{"RYOUKIN.UnitOption(0)", "SETTEI.Top"}));
  EXPECT_EQ(store.text(ValueId::FileSize), "64");
  EXPECT_FALSE(store.chosen(ValueId::UnitOption0));  // cleared by UnitOption(1)=True after it
  // Had the load stopped at the bad option, this would still be the design value 25, and the save
  // below would write that over the stored 31.
  EXPECT_EQ(store.text(ValueId::KousokuHirumaRyoukin), "31");
  // The skipped 1E40 leaves the position the store had before the load, not the 0 that a missing
  // key gives.
  EXPECT_EQ(store.twips(ValueId::SetteiTop), 300.0f);
  EXPECT_EQ(store.twips(ValueId::SetteiLeft), 60.0f);
  // And the next save keeps the stored tariffs.
  ASSERT_TRUE(SaveSettings(store, location()));
  EXPECT_NE(ReadBytes(iniPath()).find("KousokuHirumaRyoukin=31\n"), std::string::npos);
}

// Section and key names match whatever their letter case, and a save replaces just the value: "
// fileSIZE =" keeps its indent and spelling. The text from the semicolon on belongs to the value,
// so it goes with the old one. Bytes that are not UTF-8 must pass through unchanged.
TEST_F(LoadSave, ForeignLinesSurviveSaves) {
  const std::string head =
      "; written by hand\r\n"
      "[Extra]\r\nfoo = bar\r\n\r\n"
      "[ryoukin]\r\n"
      "  fileSIZE = 1 ; not a comment\r\n"
      "Unknown=\xFF\xFE not UTF-8\r\n"
      "; trailing comment\r\n";
  WriteBytes(iniPath(), head);
  // The first save adds the missing keys; the later ones must find them again and rewrite them in
  // place. The values run 100, 101, 102, so the last one is expected.
  for (int i = 0; i < 3; ++i) {
    store.setText(ValueId::FileSize, std::to_string(100 + i));
    ASSERT_TRUE(SaveSettings(store, location()));
  }
  // Top follows Unknown directly, which shows that new keys go after the section's last key and
  // ahead of its trailing comment. The added lines take over the file's CR LF.
  const std::string after = ReadBytes(iniPath());
  EXPECT_TRUE(after.starts_with(
      "; written by hand\r\n[Extra]\r\nfoo = bar\r\n\r\n[ryoukin]\r\n  fileSIZE =102\r\n"
      "Unknown=\xFF\xFE not UTF-8\r\nTop=4635\r\n"))
      << after;
  EXPECT_NE(after.find("HostYakanSyuuryouFun=00\r\n"), std::string::npos);
  EXPECT_NE(after.find("\r\n; trailing comment\r\n[SETTEI]\r\n"), std::string::npos) << after;
  ValueStore loaded;
  const LoadReport report = LoadSettings(loaded, location());
  EXPECT_TRUE(report.skippedKeys.empty());
  EXPECT_EQ(TextsOf(loaded), TextsOf(store));
  EXPECT_EQ(OptionsOf(loaded), OptionsOf(store));
}

// Where a file holds a name more than once, the first section of a name
// and the first key in it are the ones read and written; keys before any
// section, the later copies and every line of other programs stay as they
// were, in front of the sections, between them and after them.
TEST_F(LoadSave, FirstSectionAndFirstKeyAreTheOnesReadAndWritten) {
  std::string body = kDesignFile;
  const auto settei = body.find("[SETTEI]\n");
  body.insert(settei + 9, " denwaKijyunRyoukin = 41\nDenwaKijyunRyoukin=42\n");
  body.insert(settei, "[Other]\nDenwaKijyunRyoukin=43\n");
  body.insert(body.find("FileSize=0\n") + 11, "FILESIZE=44\n");
  const std::string head = "FileSize=45\n[  Other ]\nFileSize=46\n";
  const std::string tail = "[settei]\nDenwaKijyunRyoukin=47\n[RYOUKIN]\nFileSize=48\n";
  std::string file;
  for (char c : head + body + tail) {
    if (c == '\n') file += '\r';
    file += c;
  }
  WriteBytes(iniPath(), file);
  const LoadReport report = LoadSettings(store, location());
  EXPECT_TRUE(report.skippedKeys.empty());
  EXPECT_EQ(store.text(ValueId::DenwaKijyunRyoukin), "41");
  EXPECT_EQ(store.text(ValueId::FileSize), "0");
  store.setText(ValueId::DenwaKijyunRyoukin, "12");
  store.setText(ValueId::FileSize, "3");
  ASSERT_TRUE(SaveSettings(store, location()));
  std::string expected = file;
  const auto replaceFirst = [&](const std::string& from, const std::string& to) {
    expected.replace(expected.find(from), from.size(), to);
  };
  replaceFirst(" denwaKijyunRyoukin = 41", " denwaKijyunRyoukin =12");
  replaceFirst("\r\nFileSize=0\r\n", "\r\nFileSize=3\r\n");
  EXPECT_EQ(ReadBytes(iniPath()), expected);
}

// A key the file holds is rewritten where it stands, a missing one goes
// after the last key of its section, and a missing section after the rest;
// a text with a blank at an end is quoted, and every other line is kept.
TEST_F(LoadSave, SaveIntoAFileOfOtherKeysPutsEachKeyInItsSection) {
  // The leading blank makes the save quote this text; without quotes a profile reader would drop
  // the blank.
  store.setText(ValueId::FileSize, " 12");
  store.setText(ValueId::DefTimeJi, "\xE5\x8D\x81");  // 十
  store.setTwips(ValueId::RyoukinTop, -15.0f);
  store.setTwips(ValueId::RyoukinLeft, 7.25f);
  // Clears button 0 as well, hence the False and True pair expected in the file.
  store.setChosen(ValueId::JikokuOption1, true);
  // The last line has no line break, so the save must supply one before it appends [RYOUKIN].
  // KousokuOverHead keeps its place at the top, and the missing keys line up behind it, before the
  // comment.
  WriteBytes(iniPath(), "[SETTEI]\nKousokuOverHead=1\n; x\n[Other]\nk=v");

  ASSERT_TRUE(SaveSettings(store, location()));
  EXPECT_EQ(ReadBytes(iniPath()),
            "[SETTEI]\n"
            "KousokuOverHead=30\n"
            "Top=300\n"
            "Left=60\n"
            "TeisokuHirumaRyoukin=10\n"
            "TeisokuYakanRyoukin=8\n"
            "TeisokuOverHead=55\n"
            "TeisokuTensouSokudo=210\n"
            "KousokuHirumaRyoukin=25\n"
            "KousokuYakanRyoukin=20\n"
            "KousokuTensouSokudo=760\n"
            "DenwaHirumaDai1=180\n"
            "DenwaHirumaDai2=90\n"
            "DenwaYakanDai1=180\n"
            "DenwaYakanDai2=90\n"
            "DenwaShinyaDai1=240\n"
            "DenwaShinyaDai2=120\n"
            "DenwaYakanKaishiJi=19\n"
            "DenwaYakanKaishiFun=00\n"
            "DenwaYakanSyuuryouJi=23\n"
            "DenwaYakanSyuuryouFun=00\n"
            "DenwaShinyaKaishiJi=23\n"
            "DenwaShinyaKaishiFun=00\n"
            "DenwaShinyaSyuuryouJi=08\n"
            "DenwaShinyaSyuuryouFun=00\n"
            "DenwaKijyunRyoukin=10\n"
            "HostKijyunByou_Tei=60\n"
            "HostKijyunByou_Kou=60\n"
            "HostYakanKaishiJi=03\n"
            "HostYakanKaishiFun=00\n"
            "HostYakanSyuuryouJi=12\n"
            "HostYakanSyuuryouFun=00\n"
            "; x\n"
            "[Other]\n"
            "k=v\n"
            "[RYOUKIN]\n"
            "Top=-15\n"
            "Left=7.25\n"
            "FileSize=\" 12\"\n"
            "UnitOption(0)=False\n"
            "UnitOption(1)=True\n"
            "JikokuOption(0)=False\n"
            "JikokuOption(1)=True\n"
            "DefTimeJi=\xE5\x8D\x81\n"
            "DefTimeFun=00\n"
            "TeisokuTelOption(0)=True\n"
            "TeisokuTelOption(1)=False\n"
            "KousokuTelOption(0)=True\n"
            "KousokuTelOption(1)=False\n");
}

// A load that finds no file reads nothing into the store, so the edits outlive it and the save
// that follows writes them out.
TEST_F(LoadSave, CancelAfterFileWasRemovedKeepsTheEdits) {
  ASSERT_TRUE(SaveSettings(store, location()));    // as the settings command does
  store.setText(ValueId::DenwaShinyaDai1, "300");  // edited in the open window
  store.setTwips(ValueId::SetteiTop, 50.0f);
  store.setTwips(ValueId::SetteiLeft, 60.0f);
  std::filesystem::remove(iniPath());

  // 中止: load, then save.
  const LoadReport report = LoadSettings(store, location());
  EXPECT_TRUE(report.created());
  ASSERT_TRUE(SaveSettings(store, location()));
  EXPECT_EQ(store.text(ValueId::DenwaShinyaDai1), "300");
  // A new store shows that 300 and 50 reached the file; by design these values are 180 and 300.
  ValueStore next;
  LoadSettings(next, location());
  EXPECT_EQ(next.text(ValueId::DenwaShinyaDai1), "300");
  EXPECT_EQ(next.twips(ValueId::SetteiTop), 50.0f);
}

// A text the file cannot give back, put into the store directly: whatever
// path brought it, the save says it failed and writes nothing, the other
// values' edits included.
struct UnstorableCase {
  const char* name;
  ValueId id;
  std::string text;
};
class UnstorableText : public LoadSave, public ::testing::WithParamInterface<UnstorableCase> {};

TEST_P(UnstorableText, FailsTheSaveAndLeavesTheFile) {
  const UnstorableCase& c = GetParam();
  ASSERT_TRUE(SaveSettings(store, location()));
  const std::string before = ReadBytes(iniPath());
  store.setText(ValueId::DenwaKijyunRyoukin, "30");
  store.setTwips(ValueId::RyoukinTop, 15.0f);
  store.setText(c.id, c.text);

  const SaveReport report = SaveSettings(store, location());
  EXPECT_FALSE(report.ok());
  EXPECT_EQ(report.outcome.problem, platform::FileProblem::UnstorableValue);
  EXPECT_EQ(report.path, iniPath());
  EXPECT_EQ(ReadBytes(iniPath()), before);

  // Nor is a missing file created without the value.
  std::filesystem::remove(iniPath());
  EXPECT_EQ(SaveSettings(store, location()).outcome.problem,
            platform::FileProblem::UnstorableValue);
  EXPECT_FALSE(std::filesystem::exists(iniPath()));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnstorableText,
    ::testing::Values(UnstorableCase{"PastedWithLf", ValueId::FileSize, "2000\n"},
                      UnstorableCase{"PastedWithCrLf", ValueId::HostKijyunByou_Tei, "60\r\n"},
                      UnstorableCase{"LfInside", ValueId::FileSize, "12\n34"},
                      UnstorableCase{"CrAlone", ValueId::DefTimeJi, "0\r3"},
                      UnstorableCase{"CodeZero", ValueId::DenwaKijyunRyoukin,
                                     std::string("20\0"
                                                 "0",
                                                 4)}),
    zopteran::testing::RowName());

TEST_F(LoadSave, UnreadableFileIsNeitherReadNorWritten) {
  // Permission bits do not stop root, so the body runs through this helper. It makes its own
  // folder inside, since the lambda captures nothing of the fixture.
  RunWherePermissionsHold([] {
    TempDir own;
    const std::string path = own.file("ZOPTERAN.INI");
    WriteBytes(path, "[RYOUKIN]\nFileSize=9\n");
    // Mode 0200 lets the owner write but not read. A write would therefore have succeeded, and the
    // unchanged bytes checked at the end show that the load did not attempt to replace the
    // content.
    ASSERT_EQ(::chmod(path.c_str(), 0200), 0);
    ValueStore shown;
    shown.setText(ValueId::FileSize, "5");
    const LoadReport report = LoadSettings(shown, SettingsLocation(own.path(), own.file("c")));
    EXPECT_TRUE(report.unreadable);
    EXPECT_FALSE(report.created());
    EXPECT_EQ(shown.text(ValueId::FileSize), "5");
    // Reading is allowed again so that the test itself can look at the file.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(ReadBytes(path), "[RYOUKIN]\nFileSize=9\n");
  });
}

}  // namespace
}  // namespace zopteran::settings
