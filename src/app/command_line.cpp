#include "app/command_line.h"

#include <QLocale>
#include <optional>
#include <utility>

namespace zopteran::app {

namespace {

// How an option takes its value, in the forms Qt itself reads: a value is
// the next argument; only -style and -stylesheet also take it after '='.
enum class Value { None, Next, NextOrEquals };

struct Option {
  const char* name;  // without its dashes
  Value value;
};

// The options QGuiApplication, QApplication and the X11 platform read for
// themselves, with one dash or two, and take out of the arguments before
// the program sees them. A session manager restarts the program with
// -session; the others are every Qt program's. Nothing outside this table
// and -h, --help, -v, --version ever reaches Qt.
constexpr Option kQtOptions[] = {
    {"platform", Value::Next},        {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},   {"plugin", Value::Next},
    {"display", Value::Next},         {"geometry", Value::Next},
    {"qwindowgeometry", Value::Next}, {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next},    {"session", Value::Next},
    {"style", Value::NextOrEquals},   {"stylesheet", Value::NextOrEquals},
    {"reverse", Value::None},         {"widgetcount", Value::None},
    {"nograb", Value::None},          {"dograb", Value::None},
};

enum class Fault { UnknownOption, ExtraArgument, NoValueTaken, ValueMissing, ValueAfterBlank };

struct Texts {
  const char* help;
  const char* unknownOption;    // %1: the option as typed, without a value
  const char* extraArgument;    // %1: the argument
  const char* noValueTaken;     // %1: the option as typed
  const char* valueMissing;     // %1: the option as typed
  const char* valueAfterBlank;  // %1: the option as typed, without its value
  const char* usage;            // the short usage after a fault
};

const Texts kJapanese{
    "使い方: zopteran [オプション]\n"
    "ダウンロードするファイルについて、低速回線と高速回線でのアクセス時間と料金を\n"
    "並べて表示します。\n"
    "\n"
    "オプション:\n"
    "  -h, --help     この説明を表示して終了します。\n"
    "  -v, --version  バージョンを表示して終了します。\n"
    "\n"
    "次の Qt のオプションも指定できます（-- で始めても同じです）:\n"
    "  -platform 名前、-platformpluginpath パス、-platformtheme 名前、\n"
    "  -plugin 名前、-display ディスプレイ、-geometry 位置、-qwindowgeometry 位置、\n"
    "  -qwindowicon ファイル、-qwindowtitle タイトル、-session ID、-style スタイル、\n"
    "  -stylesheet ファイル、-reverse、-widgetcount、-nograb、-dograb\n"
    "-style と -stylesheet の値は、-style=fusion のように = の後にも指定できます。\n"
    "\n"
    "設定は、プログラムと同じフォルダーの ZOPTERAN.INI に保存します。\n"
    "インストールしたプログラムや、そのフォルダーに書き込めないときは、\n"
    "~/.config/zopteran/ZOPTERAN.INI（環境変数 XDG_CONFIG_HOME があるときは\n"
    "$XDG_CONFIG_HOME/zopteran/ZOPTERAN.INI）に保存します。\n",
    "zopteran: 不明なオプション '%1' です。\n",
    "zopteran: 余分な引数 '%1' があります。\n",
    "zopteran: オプション '%1' には値を指定できません。\n",
    "zopteran: オプション '%1' には値が必要です。\n",
    "zopteran: オプション '%1' の値は = ではなく空白で区切って指定してください。\n",
    "使い方: zopteran [-h | --help | -v | --version] [Qt のオプション]\n"
    "'zopteran --help' で詳しい説明を表示できます。\n",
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
    "These options of Qt are taken too (also with two dashes):\n"
    "  -platform NAME, -platformpluginpath PATH, -platformtheme NAME, -plugin NAME,\n"
    "  -display DISPLAY, -geometry GEOMETRY, -qwindowgeometry GEOMETRY,\n"
    "  -qwindowicon FILE, -qwindowtitle TITLE, -session ID, -style STYLE,\n"
    "  -stylesheet FILE, -reverse, -widgetcount, -nograb, -dograb\n"
    "-style and -stylesheet also take their value after '=', as in -style=fusion.\n"
    "\n"
    "The settings are kept in ZOPTERAN.INI next to the program or, for an installed\n"
    "program and when that folder cannot be written, in\n"
    "~/.config/zopteran/ZOPTERAN.INI ($XDG_CONFIG_HOME/zopteran/ZOPTERAN.INI).\n",
    "zopteran: unknown option '%1'\n",
    "zopteran: unexpected argument '%1'\n",
    "zopteran: option '%1' takes no value\n",
    "zopteran: option '%1' needs a value\n",
    "zopteran: the value of option '%1' goes after a blank, not after '='\n",
    "Usage: zopteran [-h | --help | -v | --version] [Qt options]\n"
    "Try 'zopteran --help' for more information.\n",
};

const char* TextOf(const Texts& texts, Fault fault) {
  switch (fault) {
    case Fault::UnknownOption:
      return texts.unknownOption;
    case Fault::ExtraArgument:
      return texts.extraArgument;
    case Fault::NoValueTaken:
      return texts.noValueTaken;
    case Fault::ValueMissing:
      return texts.valueMissing;
    case Fault::ValueAfterBlank:
      return texts.valueAfterBlank;
  }
  return texts.unknownOption;
}

const Option* QtOptionNamed(const QString& name) {
  for (const Option& option : kQtOptions) {
    if (name == QLatin1String(option.name)) return &option;
  }
  return nullptr;
}

struct Reading {
  bool help = false;
  bool version = false;
  std::optional<std::pair<Fault, QString>> fault;  // the first, with what the user typed
};

bool IsHelp(const QString& typed) {
  return typed == QLatin1String("-h") || typed == QLatin1String("--help");
}

bool IsVersion(const QString& typed) {
  return typed == QLatin1String("-v") || typed == QLatin1String("--version");
}

// Reads every argument against the table; the first fault stands.
Reading Read(const QStringList& arguments) {
  Reading reading;
  for (qsizetype i = 1; i < arguments.size() && !reading.fault; ++i) {
    const QString& argument = arguments[i];
    // A lone "-" or "--" and anything without a dash is an argument; the
    // program takes none.
    if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-") ||
        argument == QLatin1String("--")) {
      reading.fault = {Fault::ExtraArgument, argument};
      continue;
    }
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    const QString typed = equals < 0 ? argument : argument.left(equals);
    const bool hasValue = equals >= 0;
    if (IsHelp(typed) || IsVersion(typed)) {
      if (hasValue) {
        reading.fault = {Fault::NoValueTaken, typed};
      } else {
        (IsHelp(typed) ? reading.help : reading.version) = true;
      }
      continue;
    }
    // Qt takes one dash of two away itself.
    const QString name = typed.mid(typed.startsWith(QLatin1String("--")) ? 2 : 1);
    const Option* qt = QtOptionNamed(name);
    if (!qt) {
      reading.fault = {Fault::UnknownOption, typed};
    } else if (qt->value == Value::None) {
      if (hasValue) reading.fault = {Fault::NoValueTaken, typed};
    } else if (hasValue) {
      if (qt->value == Value::Next) reading.fault = {Fault::ValueAfterBlank, typed};
    } else if (i + 1 < arguments.size()) {
      ++i;  // the value, whatever it looks like, as Qt takes it
    } else {
      reading.fault = {Fault::ValueMissing, typed};
    }
  }
  return reading;
}

CommandLineOutcome Finished(int exitCode, QString out, QString err) {
  CommandLineOutcome outcome;
  outcome.startWindows = false;
  outcome.exitCode = exitCode;
  outcome.standardOutput = std::move(out);
  outcome.standardError = std::move(err);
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
  const Reading reading = Read(arguments);
  if (reading.fault) {
    const auto& [fault, typed] = *reading.fault;
    return Finished(
        2, {}, QString::fromUtf8(TextOf(texts, fault)).arg(typed) + QString::fromUtf8(texts.usage));
  }
  // Help wins over the version, as the first thing a lost user needs.
  if (reading.help) return Finished(0, QString::fromUtf8(texts.help), {});
  if (reading.version) {
    return Finished(0,
                    QStringLiteral("zopteran %1\nCopyright (c) 2026 ゾプテラン developers\n"
                                   "License: MIT\n")
                        .arg(version),
                    {});
  }
  return {};
}

}  // namespace zopteran::app
