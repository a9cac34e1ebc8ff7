#include "ui/look/fonts.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "row_name.h"

namespace zopteran::ui {
namespace {

using zopteran::testing::PrintTo;

struct ChoiceCase {
  const char* name;
  QStringList installed;
  const char* expected;
};

class ChooseFamilyTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseFamilyTest, PrefersTheDesignFaceThenTheStandInsInOrder) {
  const ChoiceCase& c = GetParam();
  const QStringList standIns = {"MS PGothic", "IPAPGothic", "IPAGothic", "Noto Sans CJK JP"};
  EXPECT_EQ(ChooseFamily(QStringLiteral("ＭＳ Ｐゴシック"), standIns, c.installed),
            QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, ChooseFamilyTest,
    ::testing::Values(
        ChoiceCase{"DesignFaceInstalled", {"IPAPGothic", "ＭＳ Ｐゴシック"}, "ＭＳ Ｐゴシック"},
        ChoiceCase{"FirstStandIn", {"DejaVu Sans", "IPAGothic", "IPAPGothic"}, "IPAPGothic"},
        ChoiceCase{"LaterStandIn", {"DejaVu Sans", "Noto Sans CJK JP"}, "Noto Sans CJK JP"},
        ChoiceCase{"DesignFaceUnderItsEnglishName", {"IPAPGothic", "MS PGothic"}, "MS PGothic"},
        ChoiceCase{"NamesMatchInAnyCase", {"ipagothic"}, "IPAGothic"},
        ChoiceCase{"FoundryMarkIgnored", {"IPAPGothic [IPA]", "IPAPGothic [Other]"}, "IPAPGothic"},
        ChoiceCase{"PrefixIsNoMatch", {"IPAPGothicX", "IPAGothic"}, "IPAGothic"},
        ChoiceCase{"NothingJapaneseLeavesTheDesignName", {"DejaVu Sans"}, "ＭＳ Ｐゴシック"},
        ChoiceCase{"EmptyDatabase", {}, "ＭＳ Ｐゴシック"}),
    zopteran::testing::RowName());

struct FaceCase {
  const char* name;
  Face face;
  bool pGothic;  // otherwise the System face
  double points;
  QFont::Weight weight;
};

class FontOfTest : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FontOfTest, GivesTheTablesFaceAtItsSizeAndWeight) {
  const FaceCase& c = GetParam();
  const QFont font = FontOf(c.face);
  EXPECT_EQ(font.family(), (c.pGothic ? PGothicFont(9) : SystemFont()).family());
  EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
  EXPECT_EQ(font.weight(), c.weight);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FontOfTest,
    ::testing::Values(FaceCase{"System", Face::System, false, 13.5, QFont::Normal},
                      FaceCase{"SystemBold", Face::SystemBold, false, 13.5, QFont::Bold},
                      FaceCase{"PGothic9", Face::PGothic9, true, 9, QFont::Normal},
                      FaceCase{"PGothic12", Face::PGothic12, true, 12, QFont::Normal}),
    zopteran::testing::RowName());

TEST(WindowFontsTest, AskForTheFacesTheyAreDrawnWith) {
  if (!QFontDatabase::hasFamily(QStringLiteral("IPAGothic")) ||
      !QFontDatabase::hasFamily(QStringLiteral("IPAPGothic"))) {
    GTEST_SKIP() << "the IPA Gothic faces are not installed";
  }
  // The family asked for is the one found, so Qt never has to search its
  // fallbacks; both stand-ins keep their own character widths.
  for (const QFont& font : {SystemFont(), SystemFont(true)}) {
    EXPECT_EQ(font.family(), "IPAGothic");
    EXPECT_EQ(QFontInfo(font).family(), "IPAGothic");
  }
  for (double points : {9.0, 12.0}) {
    EXPECT_EQ(PGothicFont(points).family(), "IPAPGothic");
    EXPECT_EQ(QFontInfo(PGothicFont(points)).family(), "IPAPGothic");
  }
}

}  // namespace
}  // namespace zopteran::ui
