#include "app/application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSessionManager>
#include <QSocketNotifier>

#include "app/session_end_report.h"
#include "calc/calculate_charges.h"
#include "platform/termination_signals.h"
#include "ui/day_view/day_view_access.h"
#include "ui/help/help_viewer.h"
#include "ui/look/twips.h"
#include "ui/windows/about_window.h"
#include "ui/windows/frame_margins.h"
#include "ui/windows/help_topics.h"
#include "ui/windows/main_window.h"
#include "ui/windows/modal_windows.h"
#include "ui/windows/settei_window.h"
#include "ui/windows/stored_text.h"
#include "ui/windows/whole_on_screen.h"
#include "ui/windows/window_edges.h"
#include "ui/windows/window_placement.h"
#include "ui/windows/x11_window_asker.h"

namespace zopteran::app {

namespace {
constexpr char kHelpFileName[] = "/ZOPTERAN.HLP";

using calc::ValueId;
}  // namespace

int HelpContextOf(const QWidget* focus) {
  for (const QWidget* widget = focus; widget; widget = widget->parentWidget()) {
    const QVariant context = widget->property(ui::kHelpContextProperty);
    if (context.isValid()) return context.toInt();
  }
  return 0;
}

settings::SettingsLocation SettingsLocationOf(const std::string& programFolder,
                                              const std::string& userConfigFolder) {
  return {settings::ResolveAppFolder(programFolder), userConfigFolder};
}

Application::Application(const std::string& programFolder, const std::string& userConfigFolder,
                         ui::HelpViewer& helpViewer)
    : appFolder_(settings::ResolveAppFolder(programFolder)),
      helpFile_(QString::fromStdString(appFolder_) + QString::fromLatin1(kHelpFileName)),
      location_(SettingsLocationOf(programFolder, userConfigFolder)),
      help_(helpViewer),
      quit_([] { QCoreApplication::exit(0); }),
      fileNotice_([this](const QString& text) { ShowSettingsFileMessage(main_.get(), text); }) {
  // The program ends through its own shutdown, never because a window hid.
  QApplication::setQuitOnLastWindowClosed(false);

  // The window manager's names are asked now and answered while the main
  // window is built: its first place needs them.
  ui::StartAskingTheWindowManager();
  main_ = std::make_unique<ui::MainWindow>();
  // The day view, owned by the main window it hangs off.
  dayView_ = new ui::DayViewAccess(*main_);

  connect(main_.get(), &ui::MainWindow::calculateRequested, this, &Application::calculate);
  connect(main_.get(), &ui::MainWindow::settingsRequested, this, &Application::settingsCommand);
  connect(main_.get(), &ui::MainWindow::closeRequested, this, &Application::shutdown);
  connect(main_.get(), &ui::MainWindow::helpRequested, this, &Application::openHelp);
  connect(main_.get(), &ui::MainWindow::aboutRequested, this, &Application::showAbout);
  qApp->installEventFilter(this);
  // Every window, message boxes too, comes up whole on the screen.
  new ui::WholeOnScreen(this);
}

Application::~Application() {
  qApp->removeEventFilter(this);
}

void Application::start() {
  loadSettings();
  showValues();
  keepInReach();
  // Timer1 has not been served yet: the clock labels are set as its first
  // tick would set them, so the first results are those of the time shown
  // beside them, not those of the labels' initial 00:00.
  main_->updateClock();
  calculate();
  // The session ended while the first message waited for 了解.
  if (ended_) return;
  main_->show();
  // A settings file that could not be read or created is told over the main
  // window, once the user can see which program speaks.
  fileNotice_.release();
}

void Application::calculate() {
  main_->takeValues(store_);
  const calc::CalcInputs inputs = store_.inputs();
  const calc::TariffSettings tariffs = store_.tariffs();
  main_->showCalculation(inputs, calc::CalculateCharges(inputs, tariffs));
  // The day view redraws from the same snapshot, after a failure's message.
  dayView_->follow(inputs, tariffs);
}

void Application::settingsCommand() {
  saveSettings();
  settingsWindow().exec();
  calculate();
}

// 記憶: the edits go to the settings file as they stand.
void Application::keepSettings() {
  settei_->takeValues(store_);
  saveSettings();
  settei_->done(QDialog::Accepted);
}

// 中止: the file still holds what the fields held when the window opened, so
// reading it back restores them; the save then rewrites that same state.
void Application::discardSettings() {
  fileNotice_.loaded(reloadDroppingEdits());
  saveSettings();
  settei_->done(QDialog::Rejected);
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
  if (settei_ && settei_->isVisible()) {
    // A file that cannot be read keeps the edits, as 中止 keeps them; the
    // save that follows tells its own failure.
    const settings::LoadReport report = reloadDroppingEdits();
    if (report.unreadable) {
      TellOnStandardError(LoadFailureLine(report, TerminalLanguageOfLocale()));
    }
  }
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
  help_.close();
  collectValues();
  const settings::SaveReport report = settings::SaveSettings(store_, location_);
  if (told == FailureTold::InWindow) {
    // The last chance to keep the values: a failure is told even when the
    // saves before it failed alike.
    fileNotice_.saved(report, true);
  } else if (!report.ok()) {
    TellOnStandardError(SaveFailureLine(report, TerminalLanguageOfLocale()));
  }
  quit_();
}

// 中止 without its save and its message: the file has held the tariffs of
// the moment the settings window opened, so reading it back drops the edits
// not yet kept. The edits go into the store first: a file that is gone by now
// is created from them, and one that cannot be read leaves them as they are.
settings::LoadReport Application::reloadDroppingEdits() {
  settei_->takeValues(store_);
  collectValues();
  settings::LoadReport report = settings::LoadSettings(store_, location_, ui::Utf8FromFileBytes);
  showValues();
  keepInReach();
  return report;
}

// A checkpoint or the first half of the session's end: the settings as the
// end would store them. While the settings window is open the file already
// holds them: it was saved as the window opened, and the main window takes
// no input meanwhile.
void Application::commitSessionData() {
  if (ended_ || (settei_ && settei_->isVisible())) return;
  collectValues();
  const settings::SaveReport report = settings::SaveSettings(store_, location_);
  if (!report.ok()) TellOnStandardError(SaveFailureLine(report, TerminalLanguageOfLocale()));
}

// What the windows hold now that the store does not hold yet: the main
// window's inputs and clock, and where the windows stand. The tariffs reach
// the store only through 記憶 and 中止.
void Application::collectValues() {
  main_->takeValues(store_);
  ui::StoreEdges(*main_, store_, ValueId::RyoukinLeft, ValueId::RyoukinTop);
  if (settei_) ui::StoreEdges(*settei_, store_, ValueId::SetteiLeft, ValueId::SetteiTop);
}

// The store into the windows that are made, after a load.
void Application::showValues() {
  main_->showValues(store_);
  ui::MoveToStoredEdges(*main_, store_, ValueId::RyoukinLeft, ValueId::RyoukinTop);
  if (settei_) showSettingsValues();
}

void Application::showSettingsValues() {
  settei_->showValues(store_);
  ui::MoveToStoredEdges(*settei_, store_, ValueId::SetteiLeft, ValueId::SetteiTop);
}

// After a load: a stored position can cut a window, or lie where no screen
// is now, and the design's place does at twice the scale on a small screen.
// Such a window's whole frame is brought onto a screen, by the least move,
// and the next save stores where it then stands; a window that fits keeps
// its stored position. A settings window not made yet stands where it will
// be made: at the stored edges on whole pixels, as a made window reports
// them, in a frame like the main window's, brought onto the screen the same
// way.
void Application::keepInReach() {
  const QList<QRect> screens = ui::AvailableScreenAreas();
  ui::KeepWhole(*main_, screens);
  if (settei_) {
    ui::KeepWhole(*settei_, screens);
    return;
  }
  const QPoint stored(ui::EdgePixels(store_.twips(ValueId::SetteiLeft)),
                      ui::EdgePixels(store_.twips(ValueId::SetteiTop)));
  const QPoint placed = ui::WholePositionBeforeMade(screens, stored, ui::SetteiWindow::designSize(),
                                                    ui::FrameMarginsOf(*main_));
  store_.setTwips(ValueId::SetteiLeft, ui::PixelsToTwips(placed.x()));
  store_.setTwips(ValueId::SetteiTop, ui::PixelsToTwips(placed.y()));
}

// A value that cannot be converted leaves the store as it was; the rest of
// the file is still read, and nothing is shown for it. A file that cannot be
// read at all is told. What the windows hold goes into the store first, so a
// value the load skips keeps what its control showed.
void Application::loadSettings() {
  collectValues();
  fileNotice_.loaded(settings::LoadSettings(store_, location_, ui::Utf8FromFileBytes));
}

void Application::saveSettings() {
  collectValues();
  fileNotice_.saved(settings::SaveSettings(store_, location_));
}

// Made at its first showing, from the store: its texts and where it stands.
ui::SetteiWindow& Application::settingsWindow() {
  if (settei_) return *settei_;
  settei_ = new ui::SetteiWindow(main_.get());
  showSettingsValues();
  connect(settei_, &ui::SetteiWindow::keepRequested, this, &Application::keepSettings);
  connect(settei_, &ui::SetteiWindow::discardRequested, this, &Application::discardSettings);
  connect(settei_, &ui::SetteiWindow::helpRequested, this, &Application::openHelp);
  return *settei_;
}

void Application::openHelp(int context) {
  help_.showTopic(main_.get(), helpFile_, context);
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
