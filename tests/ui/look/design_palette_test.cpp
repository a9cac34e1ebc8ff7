#include "ui/look/design_palette.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "desktop_palettes.h"
#include "qt_print.h"
#include "row_name.h"

namespace zopteran::ui {
namespace {

using zopteran::testing::PrintTo;

// A scheme of 21 colours that differ from each other, so a role given
// another role's colour shows.
PaletteScheme DistinctScheme() {
  int next = 0;
  auto colour = [&next] {
    ++next;
    return QColor(next * 11, 255 - next * 7, next * 5);
  };
  PaletteScheme s;
  for (QColor* member : {&s.window,        &s.windowText,  &s.base,
                         &s.alternateBase, &s.text,        &s.brightText,
                         &s.button,        &s.buttonText,  &s.light,
                         &s.midlight,      &s.mid,         &s.dark,
                         &s.shadow,        &s.highlight,   &s.highlightedText,
                         &s.toolTipBase,   &s.toolTipText, &s.placeholderText,
                         &s.link,          &s.linkVisited, &s.disabledText}) {
    *member = colour();
  }
  return s;
}

struct RoleCase {
  const char* name;
  QPalette::ColorRole role;
  QColor PaletteScheme::*colour;
  bool greyedWhenDisabled;  // takes disabledText in the disabled group
};

class FullPaletteTest : public ::testing::TestWithParam<RoleCase> {};

TEST_P(FullPaletteTest, GivesTheRoleItsSchemeColourInEveryGroup) {
  const PaletteScheme scheme = DistinctScheme();
  const QPalette palette = FullPalette(scheme);
  const RoleCase& c = GetParam();
  EXPECT_EQ(palette.color(QPalette::Active, c.role), scheme.*c.colour);
  EXPECT_EQ(palette.color(QPalette::Inactive, c.role), scheme.*c.colour);
  EXPECT_EQ(palette.color(QPalette::Disabled, c.role),
            c.greyedWhenDisabled ? scheme.disabledText : scheme.*c.colour);
  // Set, not inherited: a dark desktop's colour does not come through.
  const QPalette resolved = palette.resolve(testing::DarkDesktop());
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    EXPECT_EQ(resolved.color(group, c.role), palette.color(group, c.role)) << group;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Roles, FullPaletteTest,
    ::testing::Values(
        RoleCase{"Window", QPalette::Window, &PaletteScheme::window, false},
        RoleCase{"WindowText", QPalette::WindowText, &PaletteScheme::windowText, true},
        RoleCase{"Base", QPalette::Base, &PaletteScheme::base, false},
        RoleCase{"AlternateBase", QPalette::AlternateBase, &PaletteScheme::alternateBase, false},
        RoleCase{"Text", QPalette::Text, &PaletteScheme::text, true},
        RoleCase{"BrightText", QPalette::BrightText, &PaletteScheme::brightText, false},
        RoleCase{"Button", QPalette::Button, &PaletteScheme::button, false},
        RoleCase{"ButtonText", QPalette::ButtonText, &PaletteScheme::buttonText, true},
        RoleCase{"Light", QPalette::Light, &PaletteScheme::light, false},
        RoleCase{"Midlight", QPalette::Midlight, &PaletteScheme::midlight, false},
        RoleCase{"Mid", QPalette::Mid, &PaletteScheme::mid, false},
        RoleCase{"Dark", QPalette::Dark, &PaletteScheme::dark, false},
        RoleCase{"Shadow", QPalette::Shadow, &PaletteScheme::shadow, false},
        RoleCase{"Highlight", QPalette::Highlight, &PaletteScheme::highlight, false},
        RoleCase{"HighlightedText", QPalette::HighlightedText, &PaletteScheme::highlightedText,
                 false},
        RoleCase{"ToolTipBase", QPalette::ToolTipBase, &PaletteScheme::toolTipBase, false},
        RoleCase{"ToolTipText", QPalette::ToolTipText, &PaletteScheme::toolTipText, false},
        RoleCase{"PlaceholderText", QPalette::PlaceholderText, &PaletteScheme::placeholderText,
                 false},
        RoleCase{"Link", QPalette::Link, &PaletteScheme::link, false},
        RoleCase{"LinkVisited", QPalette::LinkVisited, &PaletteScheme::linkVisited, false}),
    zopteran::testing::RowName());

// The role list above misses none of Qt's.
TEST(FullPaletteTest, SetsEveryRoleOfEveryGroup) {
  const QPalette palette = FullPalette(DistinctScheme());
  const QPalette resolved = palette.resolve(testing::DarkDesktop());
  for (int r = 0; r < QPalette::NColorRoles; ++r) {
    const auto role = static_cast<QPalette::ColorRole>(r);
    if (role == QPalette::NoRole) continue;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      EXPECT_EQ(resolved.color(group, role), palette.color(group, role)) << r << " " << group;
    }
  }
}

// The design's windows: their background, the classic scheme's texts.
TEST(DesignPaletteTest, TakesTheBackgroundAndTheClassicScheme) {
  const QPalette palette = DesignPalette(kLightYellow);
  EXPECT_EQ(palette.color(QPalette::Active, QPalette::Window), kLightYellow);
  EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Window), kLightYellow);
  EXPECT_EQ(palette.color(QPalette::Active, QPalette::WindowText), classic::kText);
  EXPECT_EQ(palette.color(QPalette::Active, QPalette::Base), classic::kField);
  EXPECT_EQ(palette.color(QPalette::Active, QPalette::Button), classic::kFace);
  EXPECT_EQ(palette.color(QPalette::Active, QPalette::Highlight), classic::kHighlight);
  EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text), classic::kGreyText);
}

struct FillCase {
  const char* name;
  QPalette::ColorRole role;
};

class FillWithTest : public ::testing::TestWithParam<FillCase> {};

// The colour fills the control in the role it is given, over the palette it
// inherits, and leaves its other roles as they were.
TEST_P(FillWithTest, FillsTheBackgroundInTheRoleItIsGiven) {
  QWidget window;
  UseDesignPalette(&window, kGrey);
  auto* field = new QLineEdit(&window);
  FillWith(field, kCyan, GetParam().role);
  EXPECT_EQ(field->palette().color(QPalette::Active, GetParam().role), kCyan);
  EXPECT_EQ(field->palette().color(QPalette::Disabled, GetParam().role), kCyan);
  EXPECT_EQ(field->backgroundRole(), GetParam().role);
  EXPECT_TRUE(field->autoFillBackground());
  EXPECT_EQ(field->palette().color(QPalette::WindowText), classic::kText);
  if (GetParam().role != QPalette::Window) {
    EXPECT_EQ(field->palette().color(QPalette::Window), kGrey);
  }
}

INSTANTIATE_TEST_SUITE_P(Roles, FillWithTest,
                         ::testing::Values(FillCase{"Window", QPalette::Window},
                                           FillCase{"Base", QPalette::Base}),
                         zopteran::testing::RowName());

}  // namespace
}  // namespace zopteran::ui
