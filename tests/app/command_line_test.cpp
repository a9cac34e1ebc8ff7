#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace zopteran::app {
namespace {

struct Row {
  QStringList arguments;  // after the program's name
  TerminalLanguage language;
  bool startWindows;
  int exitCode;
  const char* standardOutput;  // a part of it; "" for none at all
  const char* standardError;   // likewise
};

void PrintTo(const Row& row, std::ostream* os) {
  *os << "zopteran " << row.arguments.join(QLatin1Char(' ')).toStdString();
}

class CommandLineTest : public ::testing::TestWithParam<Row> {};

TEST_P(CommandLineTest, Reads) {
  const Row& row = GetParam();
  const CommandLineOutcome outcome =
      ReadCommandLine(QStringList{QStringLiteral("/usr/bin/zopteran")} + row.arguments,
                      QStringLiteral("9.8.7"), row.language);
  EXPECT_EQ(outcome.startWindows, row.startWindows);
  EXPECT_EQ(outcome.exitCode, row.exitCode);
  for (const auto& [text, part] : {std::pair{outcome.standardOutput, row.standardOutput},
                                   std::pair{outcome.standardError, row.standardError}}) {
    if (*part == '\0') {
      EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    } else {
      EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << text.toStdString();
    }
  }
}

constexpr auto kEn = TerminalLanguage::English;
constexpr auto kJa = TerminalLanguage::Japanese;
QStringList Args(std::initializer_list<const char*> list) {
  QStringList arguments;
  for (const char* argument : list) arguments << QString::fromUtf8(argument);
  return arguments;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CommandLineTest,
    ::testing::Values(
        // Without options, or with Qt's own, the windows start as always.
        Row{{}, kEn, true, 0, "", ""}, Row{Args({"-platform", "offscreen"}), kEn, true, 0, "", ""},
        Row{Args({"-style=fusion", "-reverse", "--session", "1234"}), kEn, true, 0, "", ""},
        Row{Args({"-display", ":1", "-qwindowgeometry", "100x100+0+0"}), kJa, true, 0, "", ""},
        // Help and version end without windows, on standard output.
        Row{Args({"--help"}), kEn, false, 0, "Usage: zopteran [options]", ""},
        Row{Args({"-h"}), kEn, false, 0, "--version", ""},
        Row{Args({"--help"}), kJa, false, 0, "使い方: zopteran [オプション]", ""},
        Row{Args({"--version"}), kEn, false, 0, "zopteran 9.8.7\n", ""},
        Row{Args({"-v"}), kJa, false, 0, "zopteran 9.8.7\n", ""},
        Row{Args({"-platform", "xcb", "--version"}), kEn, false, 0, "License: MIT", ""},
        // Help wins over the version, as the first thing a lost user needs.
        Row{Args({"--version", "--help"}), kEn, false, 0, "Usage:", ""},
        // Faults: status 2, a short message on standard error, nothing else.
        Row{Args({"--bogus"}), kEn, false, 2, "", "zopteran: unknown option '--bogus'\nUsage:"},
        Row{Args({"-x"}), kEn, false, 2, "", "unknown option '-x'"},
        Row{Args({"--colour=red"}), kEn, false, 2, "", "unknown option '--colour'"},
        Row{Args({"--bogus"}), kJa, false, 2, "", "不明なオプション '--bogus'"},
        Row{Args({"--help", "--bogus"}), kEn, false, 2, "", "unknown option '--bogus'"},
        Row{Args({"file.txt"}), kEn, false, 2, "", "unexpected argument 'file.txt'"},
        Row{Args({"--", "-v"}), kJa, false, 2, "", "余分な引数 '--'"},
        Row{Args({"--version", "extra"}), kEn, false, 2, "", "unexpected argument 'extra'"},
        Row{Args({"-platform"}), kEn, false, 2, "", "zopteran: option '-platform' needs a value"},
        Row{Args({"--version=2"}), kEn, false, 2, "", "option '--version' takes no value"},
        Row{Args({"-reverse=1"}), kJa, false, 2, "",
            "オプション '-reverse' には値を指定できません"},
        Row{Args({"-platform=xcb"}), kEn, false, 2, "", "'-platform' goes after a blank"},
        // Qt's own forms: one dash or two, '=' only where Qt reads it.
        Row{Args({"--platform", "xcb", "--style=fusion", "-stylesheet=a.qss"}), kEn, true, 0, "",
            ""},
        // A value is the next argument whatever it looks like, as Qt takes it.
        Row{Args({"-qwindowtitle", "--help"}), kEn, true, 0, "", ""},
        // Qt's English never reaches the Japanese text.
        Row{Args({"--help=1"}), kJa, false, 2, "",
            "zopteran: オプション '--help' には値を指定できません。\n使い方: zopteran"}));

// Every option of Qt that the manual page names in its OPTIONS is taken, with
// one dash and with two, with its value or without one: the page and the
// table agree.
TEST(CommandLineManualTest, TakesEveryQtOptionThePageNames) {
  QFile page(QStringLiteral(ZOPTERAN_MANUAL_PAGE));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << ZOPTERAN_MANUAL_PAGE;
  const QString options = QString::fromUtf8(page.readAll())
                              .section(QStringLiteral(".SH OPTIONS"), 1, 1)
                              .section(QStringLiteral(".SH "), 0, 0);
  // A name set as \%\-name, the program's own -h and --help aside.
  const QRegularExpression name(QStringLiteral(R"(\\%\\-([a-z]+)(?![a-z=]))"));
  const auto starts = [](const QStringList& arguments) {
    return ReadCommandLine(QStringList{QStringLiteral("zopteran")} + arguments, QStringLiteral("1"),
                           TerminalLanguage::English)
        .startWindows;
  };
  int named = 0;
  for (const QRegularExpressionMatch& match : name.globalMatch(options)) {
    for (const char* dashes : {"-", "--"}) {
      const QString option = QString::fromLatin1(dashes) + match.captured(1);
      EXPECT_TRUE(starts({option}) || starts({option, QStringLiteral("value")}))
          << option.toStdString();
    }
    ++named;
  }
  EXPECT_EQ(named, 16);
}

}  // namespace
}  // namespace zopteran::app
