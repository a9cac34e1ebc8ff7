#include "ui/day_view/day_view_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include "ui/controls/accessible_controls.h"
#include "ui/controls/keyboard_context_menu.h"
#include "ui/day_view/day_chart.h"
#include "ui/day_view/day_readout.h"
#include "ui/day_view/hourly_table.h"
#include "ui/windows/help_topics.h"

namespace zopteran::ui {
namespace {

using calc::LineKind;

QLabel* PlainLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromUtf8(name));
  label->setPalette(parent->palette());
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

DayViewWindow::DayViewWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("DayView"));
  MarkPlainWindow(this);
  setWindowTitle(Words(kDayWords.title));
  setProperty(kHelpContextProperty, kHelpDayView);

  chart_ = new DayChart(this);
  chart_->setObjectName(QStringLiteral("DayChart"));
  // The chart's colours for the whole window, every role of every group, so
  // the desktop's theme shows nowhere in it.
  setPalette(chart_->palette());
  setAutoFillBackground(true);

  failure_ = PlainLabel("DayFailure", this);
  failure_->setAlignment(Qt::AlignCenter);
  failure_->hide();
  readout_ = PlainLabel("DayReadout", this);
  cheapestTei_ = PlainLabel("CheapestTei", this);
  cheapestKou_ = PlainLabel("CheapestKou", this);
  gaps_ = PlainLabel("DayGaps", this);
  gaps_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(chart_, 1);
  layout->addWidget(failure_, 1);
  layout->addWidget(readout_);
  layout->addWidget(cheapestTei_);
  layout->addWidget(cheapestKou_);
  layout->addWidget(gaps_);

  // Ctrl+C wherever the focus is in the window; the context menu shows the
  // same item with its key.
  copy_ = new QAction(Words(kDayWords.copyHourlyTable), this);
  copy_->setObjectName(QStringLiteral("CopyHourlyTable"));
  copy_->setShortcut(QKeySequence::Copy);
  copy_->setShortcutContext(Qt::WindowShortcut);
  copy_->setEnabled(false);
  connect(copy_, &QAction::triggered, this, &DayViewWindow::copyHourlyTable);
  addAction(copy_);

  connect(chart_, &DayChart::cursorMoved, this, &DayViewWindow::cursorMoved);
  OpenContextMenusWithShiftF10(this);
  setFocusProxy(chart_);
  resize(sizeHint());
}

const calc::DayProfile* DayViewWindow::profile() const {
  return chart_->profile();
}

void DayViewWindow::showDay(const calc::CalcInputs& inputs, const calc::TariffSettings& tariffs) {
  const std::optional<int> marked = calc::ChosenMinute(inputs);
  chart_->setProfile(calc::DayProfile(inputs, tariffs));
  chart_->setMarkedMinute(marked);
  // A cursor the user left on the marker follows it to the new time: that is
  // the start the calculation asked about, and the texts follow the cursor.
  if (cursorOnMarker_ && marked) {
    placingCursor_ = true;
    chart_->setCursorMinute(*marked);
    placingCursor_ = false;
  }
  copy_->setEnabled(true);
  showSummary();
  showReadout();
}

void DayViewWindow::cursorMoved() {
  if (!placingCursor_) cursorOnMarker_ = chart_->markedMinute() == chart_->cursorMinute();
  showReadout();
}

// The cursor's line and each line's cheapest starts against the cursor's
// minute: every text below the chart names the one minute.
void DayViewWindow::showReadout() {
  const calc::DayProfile* day = profile();
  if (!day) return;
  const int cursor = chart_->cursorMinute();
  readout_->setText(CursorReadout(*day, cursor));
  cheapestTei_->setText(CheapestText(*day, LineKind::Teisoku, cursor));
  cheapestKou_->setText(CheapestText(*day, LineKind::Kousoku, cursor));
}

void DayViewWindow::showSummary() {
  const calc::DayProfile& day = *profile();
  const bool failed = day.allFailed();
  failure_->setText(failed ? NothingComputesText(day) : QString());
  failure_->setVisible(failed);
  for (QWidget* part : {static_cast<QWidget*>(chart_), static_cast<QWidget*>(readout_),
                        static_cast<QWidget*>(cheapestTei_), static_cast<QWidget*>(cheapestKou_)}) {
    part->setVisible(!failed);
  }
  const QString gaps = failed ? QString() : GapsText(day);
  gaps_->setText(gaps);
  gaps_->setVisible(!gaps.isEmpty());
  setFocusProxy(failed ? nullptr : chart_);
}

void DayViewWindow::copyHourlyTable() const {
  if (const calc::DayProfile* day = profile()) {
    QGuiApplication::clipboard()->setText(HourlyTableText(*day));
  }
}

void DayViewWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void DayViewWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (!menu_) {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("DayViewMenu"));
    menu_->addAction(copy_);
  }
  QPoint at = event->globalPos();
  if (event->reason() == QContextMenuEvent::Keyboard) {
    QWidget* focus = QApplication::focusWidget();
    at = KeyboardMenuPosition(focus && focus->window() == this ? focus : this);
  }
  menu_->popup(at);
  event->accept();
}

}  // namespace zopteran::ui
