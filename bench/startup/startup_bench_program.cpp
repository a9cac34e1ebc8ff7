// The real start-up: a program folder holding a typical user's settings
// file, both windows loaded, the first calculation, the main window painted.
// The program folder is a temporary copy so every run starts the same way.
#include <QFile>
#include <QTemporaryDir>

#include "app/application.h"
#include "first_paint.h"
#include "ui/help/help_viewer.h"
#include "ui/look/application_setup.h"
#include "ui/windows/main_window.h"

namespace {

// A settings file as a user leaves it after some use: moved windows, a size
// in KB, the typed time, one line on 第二, a few tariffs changed.
constexpr const char* kTypicalSettings =
    "[RYOUKIN]\n"
    "Top=4635\nLeft=1710\nFileSize=1200\nUnitOption(0)=True\nUnitOption(1)=False\n"
    "JikokuOption(0)=False\nJikokuOption(1)=True\nDefTimeJi=21\nDefTimeFun=30\n"
    "TeisokuTelOption(0)=False\nTeisokuTelOption(1)=True\nKousokuTelOption(0)=True\n"
    "KousokuTelOption(1)=False\n"
    "[SETTEI]\n"
    "Top=300\nLeft=60\nTeisokuHirumaRyoukin=10\nTeisokuYakanRyoukin=8\nTeisokuOverHead=55\n"
    "TeisokuTensouSokudo=210\nKousokuHirumaRyoukin=25\nKousokuYakanRyoukin=20\n"
    "KousokuOverHead=30\nKousokuTensouSokudo=3400\nDenwaHirumaDai1=180\nDenwaHirumaDai2=90\n"
    "DenwaYakanDai1=180\nDenwaYakanDai2=90\nDenwaShinyaDai1=240\nDenwaShinyaDai2=120\n"
    "DenwaYakanKaishiJi=19\nDenwaYakanKaishiFun=00\nDenwaYakanSyuuryouJi=23\n"
    "DenwaYakanSyuuryouFun=00\nDenwaShinyaKaishiJi=23\nDenwaShinyaKaishiFun=00\n"
    "DenwaShinyaSyuuryouJi=08\nDenwaShinyaSyuuryouFun=00\nDenwaKijyunRyoukin=10\n"
    "HostKijyunByou_Tei=60\nHostKijyunByou_Kou=60\nHostYakanKaishiJi=03\n"
    "HostYakanKaishiFun=00\nHostYakanSyuuryouJi=12\nHostYakanSyuuryouFun=00\n";

// Help is never opened in this run; the shutdown is not part of it either.
class NoHelp : public zopteran::ui::HelpViewer {
 public:
  void showTopic(QWidget*, const QString&, int) override {}
  void close() override {}
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  zopteran::ui::SetUpApplication();

  QTemporaryDir folder;
  if (!folder.isValid()) return 1;
  const std::string programFolder = folder.path().toStdString();
  // Written with Qt, as everything the program itself does: a stream of the
  // standard library would add its locale machinery to the peak memory
  // measured, which the program never uses.
  QFile file(folder.filePath(QStringLiteral("ZOPTERAN.INI")));
  if (!file.open(QIODevice::WriteOnly) || file.write(kTypicalSettings) < 0) return 1;
  file.close();

  NoHelp help;
  zopteran::app::Application program(programFolder, programFolder + "/config", help);
  QuitAfterFirstPaint quit(&program.mainWindow());
  program.start();
  const int code = QApplication::exec();
  folder.remove();
  EndRun(code);
}
