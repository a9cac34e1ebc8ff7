#include "ui/day_view/day_view_access.h"

#include <QAction>
#include <QShortcut>

#include "ui/day_view/day_chart.h"
#include "ui/day_view/day_view_placement.h"
#include "ui/day_view/day_view_window.h"
#include "ui/windows/main_context_menu.h"
#include "ui/windows/main_window.h"

namespace zopteran::ui {

DayViewAccess::DayViewAccess(MainWindow& window) : QObject(&window), window_(window) {
  window_.contextMenu().addItem([this](QObject* owner) {
    auto* item = new QAction(QStringLiteral("時刻別の料金(&D)…\tCtrl+T"), owner);
    item->setObjectName(QStringLiteral("DayView_Menu"));
    connect(item, &QAction::triggered, this, &DayViewAccess::open);
    return item;
  });
  auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), &window_);
  shortcut->setObjectName(QStringLiteral("DayViewShortcut"));
  shortcut->setContext(Qt::WindowShortcut);
  connect(shortcut, &QShortcut::activated, this, &DayViewAccess::open);
}

void DayViewAccess::follow(const calc::CalcInputs& inputs, const calc::TariffSettings& tariffs) {
  latest_ = Calculation{inputs, tariffs};
  // 1440 runs of the calculation: only for a view someone can see.
  if (view_ && view_->isVisible()) {
    view_->showDay(inputs, tariffs);
  } else {
    behind_ = true;
  }
}

void DayViewAccess::open() {
  if (!view_) {
    view_ = new DayViewWindow(&window_);
    behind_ = true;
  }
  if (behind_ && latest_) view_->showDay(latest_->inputs, latest_->tariffs);
  behind_ = false;
  if (!view_->isVisible()) {
    PlaceBeside(*view_, window_);
    view_->show();
  }
  view_->raise();
  view_->activateWindow();
  view_->chart()->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace zopteran::ui
