#include <QApplication>
#include <QWidget>

#include "app/application.h"
#include "platform/folders.h"
#include "platform/help_viewer.h"
#include "platform/program_path.h"
#include "ui/application_setup.h"

int main(int argc, char** argv) {
  QApplication qtApp(argc, argv);
  zopteran::ui::SetUpApplication();

  zopteran::platform::HelpBrowserViewer helpViewer;
  zopteran::app::Application application(zopteran::platform::ProgramFolder(),
                                         zopteran::platform::UserConfigFolder(), helpViewer);
  application.start();
  return QApplication::exec();
}
