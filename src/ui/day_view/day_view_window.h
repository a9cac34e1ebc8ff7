#pragma once

#include <QWidget>
#include <optional>

#include "calc/calc_inputs.h"
#include "calc/day_profile.h"
#include "calc/tariff_settings.h"

class QAction;
class QLabel;
class QMenu;

namespace zopteran::ui {

class DayChart;

// The window "時刻別の料金": both lines' totals for every start minute of the
// day with the main window's inputs and tariffs, the chart's cursor read out
// below it, each line's cheapest start times and what they save against the
// cursor's minute, and the minutes that do not compute. Every text names the
// cursor's minute, so none contradicts another. When no minute computes,
// that and the failure's message stand in the chart's place.
// Its texts are the table DayWords.
// Modeless; closing (also with Esc) only hides it; Ctrl+C copies the hourly
// table, as the item of its context menu does.
class DayViewWindow : public QWidget {
  Q_OBJECT

 public:
  explicit DayViewWindow(QWidget* parent = nullptr);

  // Redraws the day for these inputs; the marker goes to the minute they
  // ask for. The cursor starts at the marker and moves with it while it
  // stands there; once the user has put it elsewhere, it stays there.
  void showDay(const calc::CalcInputs& inputs, const calc::TariffSettings& tariffs);

  DayChart* chart() const { return chart_; }
  const calc::DayProfile* profile() const;
  // Puts the hourly table (HourlyTableText) on the clipboard as plain text.
  void copyHourlyTable() const;
  // The view's own menu; nullptr until it is first asked for.
  QMenu* contextMenu() const { return menu_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void cursorMoved();
  void showReadout();
  void showSummary();

  DayChart* chart_;
  QLabel* failure_;
  QLabel* readout_;
  QLabel* cheapestTei_;
  QLabel* cheapestKou_;
  QLabel* gaps_;
  QAction* copy_;
  QMenu* menu_ = nullptr;
  // The cursor stands on the marker, or has not been placed yet: the next
  // calculation takes it to its marker.
  bool cursorOnMarker_ = true;
  bool placingCursor_ = false;
};

}  // namespace zopteran::ui
