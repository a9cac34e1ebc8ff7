#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace zopteran::ui {

// Registers the stand-ins for the two design faces (IPAPGothic, the
// proportional one closest to ＭＳ Ｐゴシック, and IPAGothic) as Qt's
// substitutes, for texts that name the design faces themselves, such as the
// help file. Call once, after the application object exists and before any
// window.
void InstallFontSubstitutions();

// Makes PGothicFont(9) the application's own font, for the menu bar, the
// buttons that keep the toolkit's face and the help viewer. Call after
// InstallFontSubstitutions.
void UseJapaneseApplicationFont();

// The window fonts. Each asks for the family ChooseFamily picks for its
// design face, so on most Linux systems for one of the IPA stand-ins.

// The face standing for "System", at 13.5 points: most fields and captions.
QFont SystemFont(bool bold = false);

// The face standing for "ＭＳ Ｐゴシック", at the given point size, regular
// weight.
QFont PGothicFont(double points);

// The faces of the windows' layout tables.
enum class Face { System, SystemBold, PGothic9, PGothic12 };
QFont FontOf(Face face);

// `font` with its face chosen as SystemFont and PGothicFont choose theirs;
// for a font derived from them (another size), before its first use.
QFont ResolvedForKanji(const QFont& font);

// The family a window font asks for: the design's own name when the system
// has it, otherwise the first of its stand-ins that is installed, otherwise
// the design's name again, for Qt to find a fallback. `installed` is the
// font database's list of families with Japanese.
QString ChooseFamily(const QString& design, const QStringList& standIns,
                     const QStringList& installed);

}  // namespace zopteran::ui
