#include "ui/look/application_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/look/app_icon.h"
#include "ui/look/deferred_icon_style.h"
#include "ui/look/fonts.h"

namespace zopteran::ui {

namespace {

// Qt's own texts (a field's editing menu, standard buttons) in Japanese like
// the rest of the windows, whatever the user's locale. A missing translation
// leaves them in English and changes nothing else.
void InstallJapaneseQtTexts() {
  auto* translator = new QTranslator(qApp);  // the application takes it over
  if (translator->load(QStringLiteral("qtbase_ja"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void SetApplicationAttributes() {
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

void SetUpApplication() {
  InstallFontSubstitutions();
  UseJapaneseApplicationFont();
  InstallJapaneseQtTexts();
  QApplication::setWindowIcon(AppIcon());
  QApplication::setStyle(new DeferredIconStyle);  // the application takes it over
  // Wayland compositors match the window to its desktop entry by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zopteran.Zopteran"));
}

}  // namespace zopteran::ui
