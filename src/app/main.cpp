#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <cstdio>

#include "app/application.h"
#include "app/command_line.h"
#include "app/one_copy.h"
#include "app/session_bus_early.h"
#include "app/session_end_report.h"
#include "app/window_system_start.h"
#include "platform/folders.h"
#include "platform/program_path.h"
#include "platform/qt_platform_choice.h"
#include "platform/session_bus_choice.h"
#include "platform/startup_notice.h"
#include "ui/help/help_browser_viewer.h"
#include "ui/look/application_setup.h"
#include "ui/windows/bring_to_front.h"
#include "ui/windows/main_window.h"

namespace {

QStringList ArgumentsOf(int argc, char** argv) {
  QStringList arguments;
  arguments.reserve(argc);
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

}  // namespace

int main(int argc, char** argv) {
  // Before the QApplication, which needs a display: --help and --version
  // answer over ssh or in a build without one.
  const zopteran::app::CommandLineOutcome commandLine =
      zopteran::app::ReadCommandLine(ArgumentsOf(argc, argv), QStringLiteral(ZOPTERAN_VERSION),
                                     zopteran::app::TerminalLanguageOfLocale());
  if (!commandLine.startWindows) {
    std::fputs(commandLine.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(commandLine.standardError.toLocal8Bit().constData(), stderr);
    return commandLine.exitCode;
  }

  // Qt's window system takes the launch's id out of the environment as it
  // connects; a start that hands over ends that launch itself.
  const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
  zopteran::platform::ChooseQtPlatform();
  // No session bus started on the program's behalf that would outlive it.
  zopteran::platform::KeepSessionBusFromStarting();
  // Without a display, one line of the program's own and status 1 rather
  // than Qt's abort.
  zopteran::app::WindowSystemStart windowSystemStart;
  zopteran::ui::SetApplicationAttributes();
  QApplication qtApp(argc, argv);
  windowSystemStart.started();

  const std::string programFolder = zopteran::platform::ProgramFolder();
  const std::string userConfigFolder = zopteran::platform::UserConfigFolder();
  // One copy per settings file, decided before the file is read: the file a
  // save writes is the one two copies would overwrite each other in. A later
  // copy brings the running one to the front and ends, before it has set up
  // any face or window it would never show.
  const QString settingsFile = QString::fromStdString(
      zopteran::app::SettingsLocationOf(programFolder, userConfigFolder).savePath());
  zopteran::app::OneCopy oneCopy(zopteran::app::RuntimeFolder(), settingsFile);
  switch (oneCopy.claim()) {
    case zopteran::app::OneCopy::Claim::HandedOver:
      zopteran::platform::EndStartupNotice(startupId.toStdString());
      return 0;
    case zopteran::app::OneCopy::Claim::NoAnswer:
      zopteran::app::TellOnStandardError(
          zopteran::app::NoAnswerLine(settingsFile, zopteran::app::TerminalLanguageOfLocale()));
      return 1;
    case zopteran::app::OneCopy::Claim::Running:
    case zopteran::app::OneCopy::Claim::Unguarded:
      break;
  }

  const zopteran::app::SessionBusEarly sessionBus;
  zopteran::ui::SetUpApplication();
  zopteran::ui::HelpBrowserViewer helpViewer;
  zopteran::app::Application application(programFolder, userConfigFolder, helpViewer);
  QObject::connect(&oneCopy, &zopteran::app::OneCopy::frontRequested, &application,
                   [&application] { zopteran::ui::BringToFront(application.mainWindow()); });

  // Before the start-up, whose first message may already wait for an answer:
  // a shutdown of the system or a closed terminal ends the program through
  // its own shutdown, settings saved.
  application.endWithTheSession();
  application.start();
  // A session that ended during the start-up has nothing left to run.
  return application.ended() ? 0 : QApplication::exec();
}
