#pragma once

#include <QTime>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "calc/calc_inputs.h"
#include "calc/calculate_charges.h"
#include "calc/stored_values.h"
#include "settings/value_store.h"
#include "ui/windows/copied_texts.h"

class QAction;
class QLabel;
class QMenuBar;
class QTimer;

namespace zopteran::ui {

class ErrForm;
class FieldEdit;
class MainContextMenu;
class OptionButton;
class ResultLabel;

// The main window `ryoukin`: the inputs of a calculation, the four results,
// the clock and the menu bar. It shows the inputs of a ValueStore, hands the
// edits back to it when told, and shows the results it is given; what the
// user asks for (a calculation, the settings, help, the end) it only says.
// A plain widget whose own layout holds the menu bar over the client area:
// it has no tool bars, docks or status bar for QMainWindow's layout to
// manage, and that layout's code would be loaded at every start.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  using Clock = std::function<QTime()>;

  // The controls hold the design values; the window stands at its design
  // position.
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // The source of the present time for the clock labels (the system clock
  // unless replaced).
  void setClock(Clock clock) { clock_ = std::move(clock); }

  // The store's inputs (fields, option buttons, clock labels) into the
  // controls, and the controls' into the store.
  void showValues(const settings::ValueStore& store);
  void takeValues(settings::ValueStore& store) const;

  // The results of a calculation on these inputs into the result labels, as
  // many as it wrote; a failure is shown in the message window before this
  // returns.
  void showCalculation(const calc::CalcInputs& inputs, const calc::CalcOutcome& outcome);
  // One tick of Timer1.
  void updateClock();

  // The inputs as the controls hold them now.
  calc::CalcInputs inputsSnapshot() const;
  // The last calculation that wrote a result label, with the inputs it read;
  // none while the labels hold only their first texts. A calculation that
  // fails before its first result leaves the one before in place, as it
  // leaves the labels.
  const std::optional<ShownCalculation>& shownCalculation() const { return shown_; }
  ErrForm* errForm() const { return errForm_; }
  QMenuBar* menuBar() const { return menuBar_; }
  // The area below the menu bar that holds every control, fixed in size.
  QWidget* clientArea() const { return client_; }
  // The menu of the right button, the Menu key and Shift+F10, for other
  // rooms to add their items to.
  MainContextMenu& contextMenu() const { return *contextMenu_; }

  // The first showing fixes the window's size before Qt shows its native
  // window: a size that changes between making and showing it makes Qt place
  // the client area, not the frame, at the stored point (static gravity), and
  // each start would put the frame one title bar higher.
  void setVisible(bool visible) override;

 signals:
  // 実行, Enter in the file size or the typed minute, a click on an option
  // button or on the high-speed 電話 label.
  void calculateRequested();
  void settingsRequested();  // 設定
  void closeRequested();     // the close box and 終了
  void helpRequested(int context);
  void aboutRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void buildMenu();
  void wire();
  void showMessage(const QString& text);

  // The controls of the stored values and clock labels by id, and the result
  // labels in the order a calculation writes them.
  std::array<FieldEdit*, calc::kValueCount> fields_{};
  std::array<OptionButton*, calc::kValueCount> options_{};
  std::array<QLabel*, calc::kValueCount> clockLabels_{};
  std::array<ResultLabel*, calc::kResultCount> results_{};
  std::optional<ShownCalculation> shown_;
  QLabel* kousokuPhoneLabel_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  QWidget* client_ = nullptr;

  Clock clock_;
  QTimer* timer_ = nullptr;
  ErrForm* errForm_ = nullptr;  // loaded at the first message of the run
  MainContextMenu* contextMenu_ = nullptr;
};

}  // namespace zopteran::ui
