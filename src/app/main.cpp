#include <QApplication>
#include <QWidget>

#include "app/application.h"
#include "platform/folders.h"
#include "platform/help_viewer.h"
#include "platform/program_path.h"
#include "ui/app_icon.h"
#include "ui/fonts.h"

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  zopteran::ui::InstallFontSubstitutions();
  zopteran::ui::UseJapaneseApplicationFont();
  QApplication::setWindowIcon(zopteran::ui::AppIcon());

  zopteran::platform::HelpBrowserViewer helpViewer;
  zopteran::app::Application application(zopteran::platform::ProgramFolder(),
                                         zopteran::platform::UserConfigFolder(), helpViewer);
  application.start();
  return QApplication::exec();
}
