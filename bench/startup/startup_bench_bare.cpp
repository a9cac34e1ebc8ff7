// The yardstick: the least a Qt Widgets program with Japanese text does
// before its first paint, built with the same flags and fonts as ゾプテラン.
#include <QLabel>

#include "first_paint.h"
#include "ui/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zopteran::ui::InstallFontSubstitutions();
  zopteran::ui::UseJapaneseApplicationFont();
  QLabel label(QStringLiteral("ゾプテラン"));
  label.setFont(zopteran::ui::PGothicFont(12));
  QuitAfterFirstPaint quit(&label);
  label.show();
  return QApplication::exec();
}
