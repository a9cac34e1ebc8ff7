#include "ui/fonts.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>

namespace zopteran::ui {

namespace {
const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QString kSystem = QStringLiteral("System");
}  // namespace

void InstallFontSubstitutions() {
  QFont::insertSubstitutions(kPGothic, {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                        QStringLiteral("Noto Sans CJK JP")});
  QFont::insertSubstitutions(kSystem, {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                                       QStringLiteral("Noto Sans CJK JP")});
}

namespace {
QFont Face(const QString& family, double points, QFont::Weight weight) {
  QFont font(family);
  font.setPointSizeF(points);
  font.setWeight(weight);
  font.setStyleStrategy(QFont::NoFontMerging);
  return ResolvedForKanji(font);
}
}  // namespace

QFont ResolvedForKanji(const QFont& font) {
  // Without merging, the face a font resolves to serves every script, and it
  // is chosen for the script of the first text that needs it. Asking for a
  // kanji first picks a face that has them, and lets every size and weight of
  // one family share the one fallback search Qt caches per family and
  // script, instead of searching again for whichever script a caption began
  // with (kana, kanji, digits).
  (void)QFontMetricsF(font).inFont(QChar(0x65E5));  // 日
  return font;
}

void UseJapaneseApplicationFont() {
  // The platform's default face has no Japanese, so every menu caption would
  // send Qt searching fontconfig for a fallback, script by script.
  QGuiApplication::setFont(PGothicFont(9));
}

QFont SystemFont(bool bold) {
  return Face(kSystem, 13.5, bold ? QFont::Bold : QFont::Normal);
}

QFont PGothicFont(double points) {
  return Face(kPGothic, points, QFont::Normal);
}

}  // namespace zopteran::ui
