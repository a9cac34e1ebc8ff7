// The yardstick: the least a Qt Widgets program with Japanese text does
// before its first paint, built with the same flags, fonts, icon and style
// as ゾプテラン.
#include <QLabel>

#include "first_paint.h"
#include "ui/look/application_setup.h"
#include "ui/look/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zopteran::ui::SetUpApplication();
  QLabel label(QStringLiteral("ゾプテラン"));
  label.setFont(zopteran::ui::PGothicFont(12));
  QuitAfterFirstPaint quit(&label);
  label.show();
  EndRun(QApplication::exec());
}
