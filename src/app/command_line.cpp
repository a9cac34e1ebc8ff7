/*
 * Turns the program's argument list into a CommandLineOutcome: texts for standard output or
 * standard error, an exit code, and whether the windows start. ReadCommandLine picks the text
 * table for the given language, lets QCommandLineParser sort the arguments, and then tests for
 * faults, help, version and stray arguments in that order. Nothing is printed and the process is
 * not ended here; the outcome only carries what is to be done.
 */
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QLocale>

namespace zopteran::app {

namespace {

// takesValue must match how Qt reads the option: with false for "platform", the "xcb" of
// "-platform xcb" would count as a stray argument and be refused.
struct QtOption {
  const char* name;
  bool takesValue;
};

// The options that QGuiApplication, QApplication and the X11 platform read
// for themselves. They pass here untouched: a session manager restarts the
// program with -session, and -platform or -style are every Qt program's.
constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"reverse", false},      {"session", true},
    {"display", true},       {"geometry", true},
    {"style", true},         {"stylesheet", true},
    {"widgetcount", false},  {"nograb", false},
    {"dograb", false},
};

// Both tables below fill these fields by position, so a new or moved field must change in both.
// The bytes are UTF-8 and are decoded only when a message is built.
struct Texts {
  const char* help;
  const char* unknownOption;       // %1: the option as typed
  const char* unexpectedArgument;  // %1: the argument
  const char* badOption;           // %1: Qt's own account of the fault
  const char* tryHelp;
};

const Texts kJapanese{
    "使い方: zopteran [オプション]\n"
    "ダウンロードするファイル一つについて、低速回線と高速回線でのアクセス時間と料金を"
    "並べて表示します。\n"
    "\n"
    "オプション:\n"
    "  -h, --help     この説明を表示して終わります。\n"
    "  -v, --version  バージョンを表示して終わります。\n"
    "\n"
    "-platform、-display、-style などの Qt の標準オプションは Qt に渡されます。\n"
    "設定はプログラムと同じフォルダーの ZOPTERAN.INI に保存されます。インストールした"
    "プログラムと、\n"
    "そのフォルダーに書き込めないときは ~/.config/zopteran/ZOPTERAN.INI\n"
    "（$XDG_CONFIG_HOME/zopteran/ZOPTERAN.INI）です。\n",
    "zopteran: 不明なオプション '%1' です。\n",
    "zopteran: 余分な引数 '%1' があります。\n",
    "zopteran: オプションの指定に誤りがあります: %1\n",
    "'zopteran --help' で使い方を表示できます。\n",
};

const Texts kEnglish{
    "Usage: zopteran [options]\n"
    "For one file about to be downloaded, shows side by side the access time and\n"
    "the charge over a low-speed and a high-speed line.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Show this help and end.\n"
    "  -v, --version  Show the version and end.\n"
    "\n"
    "Qt's standard options such as -platform, -display and -style are passed on to Qt.\n"
    "The settings are kept in ZOPTERAN.INI next to the program or, for an installed\n"
    "program and when that folder cannot be written, in ~/.config/zopteran/ZOPTERAN.INI\n"
    "($XDG_CONFIG_HOME/zopteran/ZOPTERAN.INI).\n",
    "zopteran: unknown option '%1'\n",
    "zopteran: unexpected argument '%1'\n",
    "zopteran: %1\n",
    "Try 'zopteran --help' for more information.\n",
};

// The parser reports a name without its dashes; the message shows the
// argument as the user typed it.
QString AsTyped(const QStringList& arguments, const QString& name) {
  // Index 0 is the program's own name.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // After a bare "--" the parser takes everything as positional, so no option name can come from
    // there.
    if (argument == QLatin1String("--")) break;
    QString bare = argument.section(QLatin1Char('='), 0, 0);
    while (bare.startsWith(QLatin1Char('-'))) bare.remove(0, 1);
    if (argument.startsWith(QLatin1Char('-')) && bare == name) {
      // An argument such as "--=x" has an empty name and is shown whole; "--foo=3" is shown as
      // "--foo".
      return bare.isEmpty() ? argument : argument.section(QLatin1Char('='), 0, 0);
    }
  }
  // Reached when stripping every dash loses the match: "---foo" is reported as "-foo", and the
  // prefix restores it.
  return QStringLiteral("--") + name;
}

// The message needs its %1, where the detail goes; the hint about --help is appended after that
// substitution.
CommandLineOutcome Failure(const Texts& texts, const char* message, const QString& detail) {
  CommandLineOutcome outcome;
  outcome.startWindows = false;
  outcome.exitCode = 2;
  outcome.standardError = QString::fromUtf8(message).arg(detail) + QString::fromUtf8(texts.tryHelp);
  return outcome;
}

CommandLineOutcome Finished(QString text) {
  CommandLineOutcome outcome;
  outcome.startWindows = false;
  outcome.standardOutput = std::move(text);
  return outcome;
}

}  // namespace

// Only the most preferred language counts: "ja-JP" first gives Japanese, "en-US" before "ja-JP"
// gives English, and so does an empty list.
TerminalLanguage TerminalLanguageOfLocale() {
  const QStringList languages = QLocale::system().uiLanguages();
  return !languages.isEmpty() && languages.first().startsWith(QLatin1String("ja"))
             ? TerminalLanguage::Japanese
             : TerminalLanguage::English;
}

CommandLineOutcome ReadCommandLine(const QStringList& arguments, const QString& version,
                                   TerminalLanguage language) {
  const Texts& texts = language == TerminalLanguage::Japanese ? kJapanese : kEnglish;

  QCommandLineParser parser;
  // Qt's own options are single-dash words (-platform xcb).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption showVersion(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  parser.addOption(help);
  parser.addOption(showVersion);
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name));
    // A value name is what makes the parser consume a value for the option; without one it is a
    // plain flag.
    if (qt.takesValue) option.setValueName(QStringLiteral("value"));
    parser.addOption(option);
  }

  // parse() reports faults by returning false, where process() would print and exit itself. Faults
  // come before help, so "--help --foo" fails with code 2.
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
      return Failure(texts, texts.unknownOption, AsTyped(arguments, unknown.first()));
    }
    // No name was unknown, so a known option was misused, for instance "-platform" as the last
    // argument with no value.
    return Failure(texts, texts.badOption, parser.errorText());
  }
  if (parser.isSet(help)) return Finished(QString::fromUtf8(texts.help));
  if (parser.isSet(showVersion)) {
    return Finished(QStringLiteral("zopteran %1\nCopyright (c) 2026 ゾプテラン developers\n"
                                   "License: MIT\n")
                        .arg(version));
  }
  // Tested after help and version, so "-h extra" still shows the help. Only the first stray
  // argument is named.
  if (!parser.positionalArguments().isEmpty()) {
    return Failure(texts, texts.unexpectedArgument, parser.positionalArguments().first());
  }
  return {};
}

}  // namespace zopteran::app
