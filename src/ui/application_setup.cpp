#include "ui/application_setup.h"

#include <QApplication>

#include "ui/app_icon.h"
#include "ui/deferred_icon_style.h"
#include "ui/fonts.h"

namespace zopteran::ui {

void SetUpApplication() {
  InstallFontSubstitutions();
  UseJapaneseApplicationFont();
  QApplication::setWindowIcon(AppIcon());
  QApplication::setStyle(new DeferredIconStyle);  // the application takes it over
}

}  // namespace zopteran::ui
