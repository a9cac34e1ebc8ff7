#pragma once

#include <QString>
#include <QStringList>

namespace zopteran::app {

// What the command line asks for. It is read before any window system is
// reached, so --help and --version work where no display can be opened.
struct CommandLineOutcome {
  bool startWindows = true;  // false: print the texts and end with exitCode
  int exitCode = 0;
  QString standardOutput;
  QString standardError;
};

// The language of the texts on the terminal; the windows are Japanese always.
enum class TerminalLanguage { Japanese, English };

// The language of the user's locale (LC_ALL, LC_MESSAGES, LANG).
TerminalLanguage TerminalLanguageOfLocale();

// arguments[0] is the program's own name. The arguments are read by hand
// against a table, so that every message is the program's own: -h, --help,
// -v, --version, and the Qt options that QApplication takes out of the
// arguments itself (-platform, -display, -style, -session and the like), in
// the forms Qt reads them. Anything else ends with status 2, a line that
// names it and the short usage on standard error.
CommandLineOutcome ReadCommandLine(const QStringList& arguments, const QString& version,
                                   TerminalLanguage language);

}  // namespace zopteran::app
