#pragma once

#include <QObject>
#include <optional>

#include "calc/calc_inputs.h"
#include "calc/tariff_settings.h"

namespace zopteran::ui {

class DayViewWindow;
class MainWindow;

// How the day view hangs off the main window: its own item "時刻別の料金(&D)…"
// in the main window's context menu, and Ctrl+T (a key no window or field
// uses); made at its first opening. Whoever runs the calculations tells it
// what each one used, and it redraws from that (a hidden view catches up when
// it is opened again).
class DayViewAccess : public QObject {
  Q_OBJECT

 public:
  explicit DayViewAccess(MainWindow& window);  // a child of the window

  // nullptr until the view is first opened.
  DayViewWindow* view() const { return view_; }

  // The inputs and tariffs a calculation of the main window used.
  void follow(const calc::CalcInputs& inputs, const calc::TariffSettings& tariffs);
  // Shows the view beside the main window with the latest calculation, or
  // brings it to the front where it stands.
  void open();

 private:
  struct Calculation {
    calc::CalcInputs inputs;
    calc::TariffSettings tariffs;
  };

  MainWindow& window_;
  DayViewWindow* view_ = nullptr;
  std::optional<Calculation> latest_;
  bool behind_ = false;  // a calculation came while the view was hidden
};

}  // namespace zopteran::ui
