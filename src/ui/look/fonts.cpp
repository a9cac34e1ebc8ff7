#include "ui/look/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>

namespace zopteran::ui {

namespace {

const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString kSystem = QStringLiteral("System");

// The design face's English name comes first: systems that have the face
// may list it only under that name.
QStringList PGothicStandIns() {
  return {QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
          QStringLiteral("Noto Sans CJK JP")};
}

QStringList SystemStandIns() {
  return {QStringLiteral("IPAGothic"), QStringLiteral("MS Gothic"), QStringLiteral("IPAPGothic"),
          QStringLiteral("Noto Sans CJK JP")};
}

// The two families are chosen once per run. Asking Qt for a family the
// system lacks sends it through fontconfig's whole fallback list before the
// substitutions are even tried, once for each family and script.
struct WindowFamilies {
  QString pGothic;
  QString system;
};

const WindowFamilies& Families() {
  static const WindowFamilies families = [] {
    // Only faces with kana and kanji: a "System" without them would show
    // the captions as empty boxes.
    const QStringList installed = QFontDatabase::families(QFontDatabase::Japanese);
    return WindowFamilies{ChooseFamily(kPGothic, PGothicStandIns(), installed),
                          ChooseFamily(kSystem, SystemStandIns(), installed)};
  }();
  return families;
}

QFont WindowFont(const QString& family, double points, QFont::Weight weight) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setWeight(weight);
  font.setStyleStrategy(QFont::NoFontMerging);
  // With FreeType the windows are laid out with the faces' design widths,
  // which the desktops' usual light hinting leaves alone; at these sizes it
  // would only snap the kanji strokes to whole pixels, a difference hard to
  // see, and it made up about a tenth of everything done before the first
  // paint. Qt's Windows backend would instead change font engines for it.
  if (QGuiApplication::platformName() != QLatin1String("windows")) {
    font.setHintingPreference(QFont::PreferNoHinting);
  }
  return ResolvedForKanji(font);
}

}  // namespace

QString ChooseFamily(const QString& design, const QStringList& standIns,
                     const QStringList& installed) {
  const auto isInstalled = [&installed](const QString& family) {
    for (const QString& entry : installed) {
      // A family that two foundries supply is listed as "Family [Foundry]".
      const QStringView name = QStringView(entry).left(entry.indexOf(QLatin1String(" [")));
      if (name.compare(family, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
  };
  if (isInstalled(design)) return design;
  for (const QString& standIn : standIns) {
    if (isInstalled(standIn)) return standIn;
  }
  return design;
}

void InstallFontSubstitutions() {
  // For the texts that still name the design's faces, such as the help file.
  QFont::insertSubstitutions(kPGothic, PGothicStandIns());
  QFont::insertSubstitutions(kSystem, SystemStandIns());
}

QFont ResolvedForKanji(const QFont& font) {
  // Without merging, the face a font resolves to serves every script, and it
  // is chosen for the script of the first text that needs it. Asking for a
  // kanji first picks a face that has them, where the family had to be left
  // to Qt's fallback search, and lets every size and weight of one family
  // share that one search instead of searching again for whichever script a
  // caption began with (kana, kanji, digits).
  (void)QFontMetricsF(font).inFont(QChar(0x65E5));  // 日
  return font;
}

void UseJapaneseApplicationFont() {
  // The platform's default face has no Japanese, so every menu caption would
  // send Qt searching fontconfig for a fallback, script by script.
  QGuiApplication::setFont(PGothicFont(9));
}

QFont SystemFont(bool bold) {
  return WindowFont(Families().system, 13.5, bold ? QFont::Bold : QFont::Normal);
}

QFont PGothicFont(double points) {
  return WindowFont(Families().pGothic, points, QFont::Normal);
}

QFont FontOf(Face face) {
  switch (face) {
    case Face::System:
      break;
    case Face::SystemBold:
      return SystemFont(true);
    case Face::PGothic9:
      return PGothicFont(9);
    case Face::PGothic12:
      return PGothicFont(12);
  }
  return SystemFont();
}

}  // namespace zopteran::ui
