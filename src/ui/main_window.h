#pragma once

#include <QMainWindow>
#include <QTime>
#include <functional>

#include "calc/calc_inputs.h"
#include "calc/tariff_settings.h"

class QAction;
class QLabel;
class QTimer;

namespace zopteran::ui {

class ErrForm;
class FieldEdit;
class OptionButton;

// The main window `ryoukin`: the inputs of a calculation, the four results,
// the clock and the menu bar. Its controls are the live store of the inputs
// and results; the window only reads texts, calls the core and writes results.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // What the window needs from the rest of the program. Every hook may be
  // left empty; the window then skips that step (the tariffs take their
  // initial texts).
  struct Hooks {
    std::function<calc::TariffSettings()> tariffs;  // one snapshot per calculation
    std::function<void()> saveSettings;             // first step of 設定
    std::function<void()> showSettings;             // the settings window, modally
    std::function<void()> shutdown;                 // close box and 終了
  };
  using Clock = std::function<QTime()>;

  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
  // The source of the present time for the clock labels (the system clock
  // unless replaced).
  void setClock(Clock clock) { clock_ = std::move(clock); }

  // One run of the charge calculation on the controls as they stand; a
  // failure is shown in the message window before this returns.
  void calculateCharges();
  // One tick of Timer1.
  void updateClock();

  calc::CalcInputs inputsSnapshot() const;
  ErrForm* errForm() const { return errForm_; }

 signals:
  void helpRequested(int context);
  void aboutRequested();
  // After every calculation, failed or not, with what it used: the day view
  // follows the main window from the same snapshot.
  void calculated(const calc::CalcInputs& inputs, const calc::TariffSettings& tariffs);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void buildMenu();
  void wire();

  void settingsCommand();
  void showMessage(const QString& text);

  template <typename T>
  T* control(const char* name) const;
  QString caption(const char* name) const;
  bool chosen(const char* name) const;

  Hooks hooks_;
  Clock clock_;
  QTimer* timer_ = nullptr;
  ErrForm* errForm_ = nullptr;  // loaded at the first message of the run
};

}  // namespace zopteran::ui
