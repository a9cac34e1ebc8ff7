#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <cstdio>

#include "app/application.h"
#include "app/command_line.h"
#include "platform/folders.h"
#include "platform/help_viewer.h"
#include "platform/program_path.h"
#include "ui/application_setup.h"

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

  QApplication qtApp(argc, argv);
  zopteran::ui::SetUpApplication();

  zopteran::platform::HelpBrowserViewer helpViewer;
  zopteran::app::Application application(zopteran::platform::ProgramFolder(),
                                         zopteran::platform::UserConfigFolder(), helpViewer);
  // Before the start-up, whose first message may already wait for an answer:
  // a shutdown of the system or a closed terminal ends the program through
  // its own shutdown, settings saved.
  application.endWithTheSession();
  application.start();
  // A session that ended during the start-up has nothing left to run.
  return application.ended() ? 0 : QApplication::exec();
}
