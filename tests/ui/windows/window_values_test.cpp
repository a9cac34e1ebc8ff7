#include "window_values.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <limits>
#include <ostream>
#include <string>

#include "row_name.h"
#include "settings/settings_file.h"
#include "test_files.h"
#include "ui/windows/main_window.h"
#include "ui/windows/settei_window.h"
#include "ui/windows/window_edges.h"

namespace zopteran::ui {
namespace {

using calc::ValueId;
using testing::WindowValuesTest;

TEST_F(WindowValuesTest, FieldsOfBothWindowsByTheirId) {
  load("FileSize", "1234");
  load("DenwaKijyunRyoukin", "12");
  EXPECT_EQ(main_.findChild<QLineEdit*>("FileSize")->text(), "1234");
  EXPECT_EQ(settei_.field("DenwaKijyunRyoukin")->text(), "12");
  EXPECT_EQ(saved("DefTimeJi"), "03");
  EXPECT_EQ(saved("HostYakanSyuuryouJi"), "12");
}

TEST_F(WindowValuesTest, OptionsGoBothWaysAndAPairCanEndWithNeither) {
  store_.setChosen(ValueId::UnitOption0, true);
  main_.showValues(store_);
  EXPECT_TRUE(main_.findChild<QAbstractButton*>("UnitOption(0)")->isChecked());
  EXPECT_FALSE(main_.findChild<QAbstractButton*>("UnitOption(1)")->isChecked());
  store_.setChosen(ValueId::UnitOption0, false);
  main_.showValues(store_);
  EXPECT_FALSE(main_.findChild<QAbstractButton*>("UnitOption(0)")->isChecked());
  EXPECT_FALSE(main_.findChild<QAbstractButton*>("UnitOption(1)")->isChecked());

  main_.findChild<QAbstractButton*>("KousokuTelOption(1)")->setChecked(true);
  main_.takeValues(store_);
  EXPECT_FALSE(store_.chosen(ValueId::KousokuTelOption0));
  EXPECT_TRUE(store_.chosen(ValueId::KousokuTelOption1));
  EXPECT_FALSE(store_.chosen(ValueId::UnitOption1));
}

TEST_F(WindowValuesTest, WindowEdgesInScreenTwips) {
  store_.setTwips(ValueId::RyoukinTop, 1500.0f);
  store_.setTwips(ValueId::RyoukinLeft, 3007.0f);  // 200.47 pixels
  store_.setTwips(ValueId::SetteiTop, -450.0f);
  store_.setTwips(ValueId::SetteiLeft, 60.0f);
  MoveToStoredEdges(main_, store_, ValueId::RyoukinLeft, ValueId::RyoukinTop);
  MoveToStoredEdges(settei_, store_, ValueId::SetteiLeft, ValueId::SetteiTop);
  EXPECT_EQ(main_.pos(), QPoint(200, 100));
  EXPECT_EQ(settei_.pos(), QPoint(4, -30));
  StoreEdges(main_, store_, ValueId::RyoukinLeft, ValueId::RyoukinTop);
  StoreEdges(settei_, store_, ValueId::SetteiLeft, ValueId::SetteiTop);
  EXPECT_EQ(store_.twips(ValueId::RyoukinLeft), 3000.0f);
  EXPECT_EQ(store_.twips(ValueId::SetteiTop), -450.0f);
}

// Stored bytes as the field shows them, and saved back unchanged while the
// field still shows them so.
struct StoredCase {
  const char* name;
  std::string bytes;
  QString shown;
};
using zopteran::testing::PrintTo;

class StoredBytes : public WindowValuesTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredBytes, ShownDecodedAndSavedAsLoaded) {
  const StoredCase& c = GetParam();
  load("DenwaKijyunRyoukin", c.bytes);
  EXPECT_EQ(settei_.field("DenwaKijyunRyoukin")->text(), c.shown);
  EXPECT_EQ(saved("DenwaKijyunRyoukin"), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredBytes,
    ::testing::Values(StoredCase{"Digits", "180", QStringLiteral("180")},
                      StoredCase{"Utf8", "\xE5\x8D\x81\xE5\x86\x86", QStringLiteral("十円")},
                      StoredCase{"Utf8ByteOrderMarkIsKept",
                                 "\xEF\xBB\xBF"
                                 "1",
                                 QStringLiteral("\uFEFF"
                                                "1")},
                      // Code page 932 as Windows maps it: ～ is U+FF5E, not JIS's U+301C.
                      StoredCase{"Cp932Circled", "\x87\x40\x87\x41", QStringLiteral("①②")},
                      StoredCase{"Cp932Tilde", "\x81\x60", QStringLiteral("\uFF5E")},
                      StoredCase{"Cp932NotSign", "\x81\xCA", QStringLiteral("\uFFE2")},
                      StoredCase{"Cp932Minus", "\x81\x7C", QStringLiteral("\uFF0D")},
                      StoredCase{"Cp932IbmExtension", "\xFA\x54", QStringLiteral("\uFFE2")},
                      StoredCase{"Cp932Yen", "\x8F\x5C\x89\x7E", QStringLiteral("十円")},
                      StoredCase{"Cp932HalfWidthKana", "\xB1", QStringLiteral("\uFF71")},
                      StoredCase{"Cp932WithDigits", "12\x82\xA0", QStringLiteral("12あ")},
                      StoredCase{"Cp932UndefinedByte",
                                 "1\xA0"
                                 "2",
                                 QStringLiteral("1\uFFFD"
                                                "2")},
                      StoredCase{"Cp932UndefinedPair",
                                 "\x85\x40"
                                 "3",
                                 QStringLiteral("\uFFFD"
                                                "3")},
                      StoredCase{"Cp932LeadByteAtEnd", "12\x82", QStringLiteral("12\uFFFD")},
                      StoredCase{"Cp932LeadWithoutTrail",
                                 "\x82"
                                 "1",
                                 QStringLiteral("\uFFFD"
                                                "1")}),
    zopteran::testing::RowName());

TEST_F(WindowValuesTest, EditedFieldSavesItsTextAsUtf8) {
  load("FileSize", "\x87\x40");
  main_.findChild<QLineEdit*>("FileSize")->setText(QStringLiteral("①1"));
  EXPECT_EQ(saved("FileSize"),
            "\xE2\x91\xA0"
            "1");
}

TEST_F(WindowValuesTest, FieldEditedBackToWhatItShowedSavesTheStoredBytes) {
  load("FileSize", "\x87\x40");
  auto* field = main_.findChild<QLineEdit*>("FileSize");
  field->setText(QStringLiteral("2"));
  field->setText(QStringLiteral("①"));
  EXPECT_EQ(saved("FileSize"), "\x87\x40");
}

TEST_F(WindowValuesTest, EachFieldKeepsWhatItsOwnLastLoadGaveIt) {
  load("DefTimeJi", "\x87\x40");
  load("DefTimeFun", "\x87\x41");
  load("DefTimeFun", "\xE2\x91\xA0");                             // ① once more, now in UTF-8
  settei_.field("DenwaYakanDai1")->setText(QStringLiteral("①"));  // never loaded: its text
  EXPECT_EQ(saved("DefTimeJi"), "\x87\x40");
  EXPECT_EQ(saved("DefTimeFun"), "\xE2\x91\xA0");
  EXPECT_EQ(saved("DenwaYakanDai1"), "\xE2\x91\xA0");
}

// The whole road: a file written on Japanese Windows, with CR line breaks
// from an editor, through a load into the windows and a save back.
TEST_F(WindowValuesTest, Cp932FileSurvivesLoadAndSave) {
  const std::string dir = folder().toStdString();
  const settings::SettingsLocation location(dir, dir + "/config");
  const std::string path = dir + "/ZOPTERAN.INI";
  const std::string file =
      "; \x90\xDD\x92\xE8\r\n"  // 設定, a note
      "[RYOUKIN]\r\nTop=0\rLeft=0\r\nFileSize=\x87\x40\x87\x41\r\n"
      "[SETTEI]\r\nDenwaKijyunRyoukin=\x8F\x5C\x89\x7E\r\nDenwaHirumaDai1=\x82\xA0\r\n";
  zopteran::testing::WriteBytes(path, file);
  settings::LoadSettings(store_, location, Utf8FromFileBytes);
  main_.showValues(store_);
  settei_.showValues(store_);
  EXPECT_EQ(main_.findChild<QLineEdit*>("FileSize")->text(), QStringLiteral("①②"));
  EXPECT_EQ(settei_.field("DenwaKijyunRyoukin")->text(), QStringLiteral("十円"));

  settei_.field("DenwaHirumaDai1")->setText(QStringLiteral("い"));
  main_.takeValues(store_);
  settei_.takeValues(store_);
  settings::SaveSettings(store_, location);
  const std::string saved = zopteran::testing::ReadBytes(path);
  // The keys the file lacked come after each section's last key; what it
  // held stays as it was, and the edited value is in code page 932 too, so
  // that the file keeps one encoding.
  EXPECT_TRUE(saved.starts_with(file.substr(0, file.find("[SETTEI]"))));
  EXPECT_NE(saved.find("[SETTEI]\r\nDenwaKijyunRyoukin=\x8F\x5C\x89\x7E\r\n"
                       "DenwaHirumaDai1=\x82\xA2\r\n"),
            std::string::npos);
}

// A file written on Japanese Windows, and the full-width forms an input
// method commits into a field.
class Cp932File : public WindowValuesTest {
 protected:
  std::string path() const { return folder().toStdString() + "/ZOPTERAN.INI"; }
  settings::SettingsLocation location() const {
    const std::string dir = folder().toStdString();
    return settings::SettingsLocation(dir, dir + "/config");
  }
  // Loads the file into the store and both windows, types `text` into the
  // field and saves.
  settings::SaveReport typeAndSave(const QString& text) {
    settings::LoadSettings(store_, location(), Utf8FromFileBytes);
    main_.showValues(store_);
    settei_.showValues(store_);
    settei_.field("HostKijyunByou_Tei")->setText(text);
    main_.takeValues(store_);
    settei_.takeValues(store_);
    return settings::SaveSettings(store_, location());
  }

  // 設定, a note in code page 932.
  const std::string kFile = "; \x90\xDD\x92\xE8\r\n[SETTEI]\r\nHostKijyunByou_Tei=60\r\n";
};

struct TypedCase {
  const char* name;
  QString typed;
  std::string cp932;
};
void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << c.name;
}

class TypedIntoCp932File : public Cp932File, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedIntoCp932File, IsSavedInItsBytesAndComesBackAsTyped) {
  const TypedCase& c = GetParam();
  zopteran::testing::WriteBytes(path(), kFile);
  ASSERT_TRUE(typeAndSave(c.typed));
  const std::string saved = zopteran::testing::ReadBytes(path());
  EXPECT_TRUE(saved.starts_with("; \x90\xDD\x92\xE8\r\n[SETTEI]\r\nHostKijyunByou_Tei=" + c.cp932 +
                                "\r\n"));

  settings::ValueStore reloaded;
  settings::LoadSettings(reloaded, location(), Utf8FromFileBytes);
  settei_.showValues(reloaded);
  EXPECT_EQ(settei_.field("HostKijyunByou_Tei")->text(), c.typed);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, TypedIntoCp932File,
    ::testing::Values(TypedCase{"FullWidthZero", QStringLiteral("\uFF10"), "\x82\x4F"},
                      TypedCase{"FullWidthOne", QStringLiteral("\uFF11"), "\x82\x50"},
                      TypedCase{"FullWidthTwo", QStringLiteral("\uFF12"), "\x82\x51"},
                      TypedCase{"FullWidthThree", QStringLiteral("\uFF13"), "\x82\x52"},
                      TypedCase{"FullWidthFour", QStringLiteral("\uFF14"), "\x82\x53"},
                      TypedCase{"FullWidthFive", QStringLiteral("\uFF15"), "\x82\x54"},
                      TypedCase{"FullWidthSix", QStringLiteral("\uFF16"), "\x82\x55"},
                      TypedCase{"FullWidthSeven", QStringLiteral("\uFF17"), "\x82\x56"},
                      TypedCase{"FullWidthEight", QStringLiteral("\uFF18"), "\x82\x57"},
                      TypedCase{"FullWidthNine", QStringLiteral("\uFF19"), "\x82\x58"},
                      TypedCase{"FullWidthFullStop", QStringLiteral("\uFF0E"), "\x81\x44"},
                      TypedCase{"FullWidthPlus", QStringLiteral("\uFF0B"), "\x81\x7B"},
                      TypedCase{"FullWidthHyphenMinus", QStringLiteral("\uFF0D"), "\x81\x7C"},
                      TypedCase{"IdeographicSpace", QStringLiteral("\u3000"), "\x81\x40"},
                      TypedCase{"SixtyAsMozcCommitsIt", QStringLiteral("\uFF16\uFF10"),
                                "\x82\x55\x82\x4F"},
                      TypedCase{"SignedDecimal", QStringLiteral("\uFF0D\uFF11\uFF0E"),
                                "\x81\x7C\x82\x50\x81\x44"}),
    zopteran::testing::RowName());

// A character code page 932 has no place for is neither dropped nor
// changed: the save fails with its reason, the file stays, the field keeps it.
TEST_F(Cp932File, CharacterItCannotHoldFailsTheSave) {
  zopteran::testing::WriteBytes(path(), kFile);
  const settings::SaveReport report = typeAndSave(QStringLiteral("\u2212\uFF11"));  // −１
  EXPECT_EQ(report.outcome.problem, platform::FileProblem::UnencodableValue);
  EXPECT_EQ(zopteran::testing::ReadBytes(path()), kFile);
  EXPECT_EQ(store_.text(calc::ValueId::HostKijyunByou_Tei), "\xE2\x88\x92\xEF\xBC\x91");
}

// A file in UTF-8, and a new one, keep UTF-8 for the same forms.
TEST_F(Cp932File, Utf8FileGetsUtf8) {
  zopteran::testing::WriteBytes(path(),
                                "; \xE8\xA8\xAD\xE5\xAE\x9A\n[SETTEI]\nHostKijyunByou_Tei=60\n");
  ASSERT_TRUE(typeAndSave(QStringLiteral("\uFF16\u2212")));
  EXPECT_TRUE(zopteran::testing::ReadBytes(path()).starts_with(
      "; \xE8\xA8\xAD\xE5\xAE\x9A\n[SETTEI]\nHostKijyunByou_Tei=\xEF\xBC\x96\xE2\x88\x92\n"));
}

struct EdgeCase {
  const char* name;
  float twips;
  int pixels;
};

class EdgePixelsTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgePixelsTest, EveryStoredEdgeBecomesAPositionQtCanTake) {
  EXPECT_EQ(EdgePixels(GetParam().twips), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, EdgePixelsTest,
    ::testing::Values(EdgeCase{"Design", 4635.0f, 309}, EdgeCase{"Negative", -1710.0f, -114},
                      EdgeCase{"OffTheScreen", 150000.0f, 10000},
                      EdgeCase{"BeyondQt", 3.0e38f, QWIDGETSIZE_MAX},
                      EdgeCase{"FarBelow", -3.0e38f, -QWIDGETSIZE_MAX},
                      EdgeCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 0}),
    zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::ui
