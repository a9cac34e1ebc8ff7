#include "app/application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSessionManager>
#include <QSocketNotifier>

#include "app/session_end_report.h"
#include "platform/help_viewer.h"
#include "platform/termination_signals.h"
#include "ui/about_window.h"
#include "ui/day_view_access.h"
#include "ui/help_topics.h"
#include "ui/main_window.h"
#include "ui/modal_windows.h"
#include "ui/settei_window.h"
#include "ui/settings_bridge.h"
#include "ui/window_placement.h"

namespace zopteran::app {

namespace {
constexpr char kHelpFileName[] = "/ZOPTERAN.HLP";

// After a load: a stored position can lie where no screen is now. Such a
// window is brought back onto a screen, and the next save stores where it
// then stands; a window the user can reach keeps its stored position.
void KeepInReach(QWidget& ryoukin, QWidget& settei) {
  const QList<QRect> screens = ui::AvailableScreenAreas();
  ui::KeepReachable(ryoukin, screens);
  ui::KeepReachable(settei, screens);
}
}  // namespace

int HelpContextOf(const QWidget* focus) {
  for (const QWidget* widget = focus; widget; widget = widget->parentWidget()) {
    const QVariant context = widget->property(ui::kHelpContextProperty);
    if (context.isValid()) return context.toInt();
  }
  return 0;
}

Application::Application(const std::string& programFolder, const std::string& userConfigFolder,
                         platform::HelpViewer& helpViewer)
    : appFolder_(settings::ResolveAppFolder(programFolder)),
      helpFile_(QString::fromStdString(appFolder_) + QString::fromLatin1(kHelpFileName)),
      location_(appFolder_, userConfigFolder),
      help_(helpViewer),
      quit_([] { QCoreApplication::exit(0); }),
      fileNotice_([this](const QString& text) { ShowSettingsFileMessage(main_.get(), text); }) {
  // The program ends through its own shutdown, never because a window hid.
  QApplication::setQuitOnLastWindowClosed(false);

  main_ = std::make_unique<ui::MainWindow>();
  settei_ = new ui::SetteiWindow(main_.get());
  bridge_ = std::make_unique<ui::SettingsBridge>(*main_, *settei_);
  // The day view and the context menu that opens it; the main window owns both.
  new ui::DayViewAccess(*main_);

  main_->setHooks({
      .tariffs = [this] { return settei_->tariffSnapshot(); },
      .saveSettings = [this] { saveSettings(); },
      .showSettings = [this] { settei_->exec(); },
      .shutdown = [this] { shutdown(); },
  });
  settei_->setStoreActions([this] { saveSettings(); },
                           [this] {
                             loadSettings();
                             KeepInReach(*main_, *settei_);
                           });
  connect(main_.get(), &ui::MainWindow::helpRequested, this, &Application::openHelp);
  connect(settei_, &ui::SetteiWindow::helpRequested, this, &Application::openHelp);
  connect(main_.get(), &ui::MainWindow::aboutRequested, this, &Application::showAbout);
  qApp->installEventFilter(this);
}

Application::~Application() {
  qApp->removeEventFilter(this);
}

void Application::start() {
  loadSettings();
  KeepInReach(*main_, *settei_);
  // Timer1 has not been served yet: the clock labels are set as its first
  // tick would set them, so the first results are those of the time shown
  // beside them, not those of the labels' initial 00:00.
  main_->updateClock();
  main_->calculateCharges();
  // The session ended while the first message waited for 了解.
  if (ended_) return;
  main_->show();
  // A settings file that could not be read or created is told over the main
  // window, once the user can see which program speaks.
  fileNotice_.release();
}

void Application::shutdown() {
  endProgram(FailureTold::InWindow);
}

void Application::endSession() {
  if (ended_) {
    // The shutdown itself waits in the message of a failed save.
    ui::PutAwayModalWindows();
    return;
  }
  if (settei_->isVisible()) dropSettingsEdits();
  ui::PutAwayModalWindows();
  endProgram(FailureTold::OnStandardError);
}

void Application::endWithTheSession() {
  const int signalPipe = platform::WatchTerminationSignals();
  if (signalPipe >= 0) {
    auto* notifier = new QSocketNotifier(signalPipe, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, signalPipe] {
      if (platform::TakeTerminationSignal(signalPipe) != 0) endSession();
    });
  }
  // Direct: the session manager waits for the data until the handler returns.
  connect(
      qApp, &QGuiApplication::commitDataRequest, this,
      [this](QSessionManager&) { commitSessionData(); }, Qt::DirectConnection);
}

void Application::endProgram(FailureTold told) {
  if (ended_) return;
  ended_ = true;
  help_.call(main_.get(), helpFile_, platform::HelpCommand::Quit, 0);
  const settings::SaveReport report = settings::SaveSettings(*bridge_, location_);
  if (told == FailureTold::InWindow) {
    // The last chance to keep the values: a failure is told even when the
    // saves before it failed alike.
    fileNotice_.saved(report, true);
  } else if (!report.ok) {
    TellOnStandardError(SaveFailureLine(report, TerminalLanguageOfLocale()));
  }
  quit_();
}

// As 中止: the file has held the tariffs of the moment the settings window
// opened, so reading it back drops the edits not yet kept with 記憶.
void Application::dropSettingsEdits() {
  const settings::LoadReport report = settings::LoadSettings(*bridge_, location_);
  KeepInReach(*main_, *settei_);
  // A file that cannot be read keeps the edits, as 中止 keeps them; the save
  // that follows tells its own failure.
  if (report.unreadable) TellOnStandardError(LoadFailureLine(report, TerminalLanguageOfLocale()));
}

// A checkpoint or the first half of the session's end: the settings as the
// end would store them. While the settings window is open the file already
// holds them: it was saved as the window opened, and the main window takes
// no input meanwhile.
void Application::commitSessionData() {
  if (ended_ || settei_->isVisible()) return;
  const settings::SaveReport report = settings::SaveSettings(*bridge_, location_);
  if (!report.ok) TellOnStandardError(SaveFailureLine(report, TerminalLanguageOfLocale()));
}

void Application::saveSettings() {
  fileNotice_.saved(settings::SaveSettings(*bridge_, location_));
}

void Application::loadSettings() {
  // A value that cannot be converted leaves its control as it was; the
  // rest of the file is still read, and nothing is shown for it. A file
  // that cannot be read at all is told.
  fileNotice_.loaded(settings::LoadSettings(*bridge_, location_));
}

void Application::openHelp(int context) {
  help_.call(main_.get(), helpFile_, platform::HelpCommand::Context, static_cast<quint32>(context));
}

void Application::showAbout() {
  if (!about_) about_ = new ui::AboutWindow(main_.get());
  about_->exec();
}

bool Application::eventFilter(QObject* watched, QEvent* event) {
  // The session manager's last word after the session's data was committed
  // (Qt sends it as a Quit to the application): it would otherwise close the
  // windows one by one, the modal ones refusing.
  if (watched == qApp && event->type() == QEvent::Quit) {
    endSession();
    return true;
  }
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
      watched == QApplication::focusWidget()) {
    if (const int context = HelpContextOf(QApplication::focusWidget())) {
      openHelp(context);
      event->accept();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zopteran::app
