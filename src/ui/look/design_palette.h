#pragma once

#include <QColor>
#include <QPalette>
#include <initializer_list>
#include <utility>

class QWidget;

namespace zopteran::ui {

// The colours the windows were designed in, whatever the desktop's theme.
// Where the design names a default or a system colour (the window-text
// colour, a field's selection, a button's face), it is the colour of the
// classic light scheme of the platform the windows were drawn for: black
// text, white fields, a grey button face with white and grey bevels, a navy
// selection with white text. A dark or high-contrast desktop palette would
// otherwise put its own text colours on the design's light backgrounds.
namespace classic {
inline const QColor kText(0, 0, 0);
inline const QColor kField(255, 255, 255);
inline const QColor kFace(192, 192, 192);  // buttons, and frames of no colour of their own
inline const QColor kLight(255, 255, 255);
inline const QColor kMidlight(223, 223, 223);
inline const QColor kMid(160, 160, 160);
inline const QColor kDark(128, 128, 128);
inline const QColor kShadow(0, 0, 0);
inline const QColor kHighlight(0, 0, 128);
inline const QColor kHighlightedText(255, 255, 255);
inline const QColor kGreyText(128, 128, 128);  // disabled texts and placeholders
inline const QColor kToolTip(255, 255, 225);
}  // namespace classic

// The named colours the windows' own designs give their backgrounds, frames,
// captions and texts.
inline const QColor kBlack(0, 0, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kGrey(128, 128, 128);
inline const QColor kLightGrey(192, 192, 192);
inline const QColor kRed(255, 0, 0);
inline const QColor kGreen(0, 255, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kCyan(0, 255, 255);
inline const QColor kLightYellow(255, 255, 128);

// A colour for every role a window's palette holds.
struct PaletteScheme {
  QColor window, windowText, base, alternateBase, text, brightText, button, buttonText;
  QColor light, midlight, mid, dark, shadow, highlight, highlightedText;
  QColor toolTipBase, toolTipText, placeholderText, link, linkVisited;
  QColor disabledText;  // the window text, text and button text of the disabled group
};

// Every role of every colour group from `scheme`, so neither a dark desktop
// palette nor a later change of the application's palette shows through. The
// inactive group is the active one, as the old windows did not change colour
// with the focus; the disabled group greys the texts.
QPalette FullPalette(const PaletteScheme& scheme);

// The design's scheme: `background` as the window's colour, the classic
// scheme for the rest.
PaletteScheme DesignScheme(const QColor& background);
QPalette DesignPalette(const QColor& background);

// Gives a window its design palette, filling its background with it, before
// its controls are built. They
// inherit it and change only the roles their own design gives (SetColours),
// so nothing of theirs comes from the desktop's palette, not even after a
// change of desktop theme.
void UseDesignPalette(QWidget* window, const QColor& background);

// Sets these roles of a control, in every group, over the palette it has,
// which is its window's design palette and the roles set before.
using ColourRoles = std::initializer_list<std::pair<QPalette::ColorRole, QColor>>;
void SetColours(QWidget* widget, ColourRoles roles);

// Fills a control's background with `colour`, set in `role` over the palette
// it has, which becomes its background role.
void FillWith(QWidget* widget, const QColor& colour, QPalette::ColorRole role = QPalette::Window);

}  // namespace zopteran::ui
