// The yardstick: the least a Qt Widgets program with Japanese text does
// before its first paint, built with the same flags, fonts, icon and style
// as ゾプテラン. Run under the same hook as the program (first_sight_hook.cpp).
#include <QApplication>
#include <QLabel>

#include "ui/look/application_setup.h"
#include "ui/look/fonts.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zopteran::ui::SetUpApplication();
  QLabel label(QStringLiteral("ゾプテラン"));
  label.setFont(zopteran::ui::PGothicFont(12));
  label.show();
  return QApplication::exec();
}
