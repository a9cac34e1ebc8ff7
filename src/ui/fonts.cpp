#include "ui/fonts.h"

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

QFont SystemFont(bool bold) {
  QFont font(kSystem);
  font.setPointSizeF(13.5);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

QFont PGothicFont(double points) {
  QFont font(kPGothic);
  font.setPointSizeF(points);
  font.setWeight(QFont::Normal);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

}  // namespace zopteran::ui
