#include "app/session_end_report.h"

#include <cstdio>

#include "app/settings_file_notice.h"

namespace zopteran::app {
namespace {

QString Line(const char* japanese, const char* english, const std::string& path,
             const platform::FileOutcome& outcome, bool writing, TerminalLanguage language) {
  const QString file = SettingsFileName(path);
  const bool inJapanese = language == TerminalLanguage::Japanese;
  const QString reason = SettingsFileReason(outcome, writing, language);
  // A reason from the system may end in a line break; the report stays one line.
  QString line = QStringLiteral("zopteran: ") + QString::fromUtf8(inJapanese ? japanese : english) +
                 QStringLiteral(": ") + file + QStringLiteral(": ") + reason;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return line;
}

}  // namespace

QString SaveFailureLine(const settings::SaveReport& report, TerminalLanguage language) {
  return Line("設定ファイルを保存できませんでした", "could not save the settings file", report.path,
              report.outcome, true, language);
}

QString LoadFailureLine(const settings::LoadReport& report, TerminalLanguage language) {
  return Line("設定ファイルを読み込めませんでした", "could not read the settings file", report.path,
              report.outcome, false, language);
}

void TellOnStandardError(const QString& line) {
  std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
}

}  // namespace zopteran::app
