#pragma once

#include <QFontDatabase>
#include <QString>

namespace zopteran::ui::testing {

// The faces the window fonts ask for on a system with the IPA Gothic fonts
// and neither of the design's own faces, as CI installs it: IPAGothic
// stands for "System", IPAPGothic for "ＭＳ Ｐゴシック".
inline const QString kSystemFamily = QStringLiteral("IPAGothic");
inline const QString kPGothicFamily = QStringLiteral("IPAPGothic");

inline bool HaveIpaFonts() {
  return QFontDatabase::hasFamily(kSystemFamily) && QFontDatabase::hasFamily(kPGothicFamily);
}

inline constexpr char kNoIpaFonts[] =
    "the IPA Gothic fonts (fonts-ipafont-gothic) are not installed";

}  // namespace zopteran::ui::testing
