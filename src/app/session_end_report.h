#pragma once

#include <QString>

#include "app/command_line.h"
#include "settings/settings_file.h"

namespace zopteran::app {

// What the end of a desktop session could not do with the settings file, as
// one line for standard error: the program's name, what failed, the file and
// the reason. A window that waits for an answer would hold the session's end.
QString SaveFailureLine(const settings::SaveReport& report, TerminalLanguage language);
QString LoadFailureLine(const settings::LoadReport& report, TerminalLanguage language);

// Writes `line` and a line break to standard error.
void TellOnStandardError(const QString& line);

}  // namespace zopteran::app
