#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace zopteran::ui {

// Registers stand-ins for the two window fonts where the system lacks them:
// IPAPGothic (proportional, closest to ＭＳ Ｐゴシック) and IPAGothic.
// Call once, after the application object exists and before any window.
void InstallFontSubstitutions();

// Makes "ＭＳ Ｐゴシック" 9 the application's own font, for the menu bar,
// the buttons that keep the toolkit's face and the help viewer. Call after
// InstallFontSubstitutions.
void UseJapaneseApplicationFont();

// "System" at 13.5 points, the face of most fields and captions.
QFont SystemFont(bool bold = false);

// "ＭＳ Ｐゴシック" at the given point size, regular weight.
QFont PGothicFont(double points);

// `font` with its face chosen as SystemFont and PGothicFont choose theirs;
// for a font derived from them (another size), before its first use.
QFont ResolvedForKanji(const QFont& font);

// The family a window font asks for: the design's own name when the system
// has it, otherwise the first of its stand-ins that is installed, otherwise
// the design's name again, for Qt to find a fallback. `installed` is the
// font database's family list.
QString ChooseFamily(const QString& design, const QStringList& standIns,
                     const QStringList& installed);

}  // namespace zopteran::ui
