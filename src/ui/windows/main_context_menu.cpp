#include "ui/windows/main_context_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include "ui/controls/field_edit.h"
#include "ui/controls/keyboard_context_menu.h"
#include "ui/windows/copied_texts.h"
#include "ui/windows/main_window.h"

namespace zopteran::ui {

MainContextMenu::MainContextMenu(MainWindow& window) : QObject(&window), window_(window) {
  // The window sees what its controls leave unanswered (buttons, labels,
  // frames, the menu bar); a field answers with its own menu, so it is
  // asked first.
  window_.installEventFilter(this);
  for (FieldEdit* field : window_.findChildren<FieldEdit*>()) field->installEventFilter(this);
  OpenContextMenusWithShiftF10(&window_);
}

void MainContextMenu::addItem(ItemMaker make) {
  if (!copy_) {
    makers_.push_back(std::move(make));
    return;
  }
  QAction* item = make(this);
  added_.append(item);
  if (menu_) menu_->insertAction(copy_, item);
}

void MainContextMenu::makeItems() {
  if (copy_) return;
  for (const ItemMaker& make : makers_) added_.append(make(this));
  makers_.clear();
  copy_ = new QAction(QStringLiteral("結果をコピー(&K)"), this);
  copy_->setObjectName(QStringLiteral("CopyResults_Menu"));
  connect(copy_, &QAction::triggered, this, &MainContextMenu::copyResults);
}

bool MainContextMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
  auto* request = static_cast<QContextMenuEvent*>(event);
  QMenu* shown = nullptr;
  QWidget* over = &window_;
  makeItems();
  copy_->setEnabled(window_.shownCalculation().has_value());
  if (auto* field = qobject_cast<FieldEdit*>(watched)) {
    // Made afresh each time, as QLineEdit does: its items follow the field's state.
    shown = field->createStandardContextMenu();
    shown->setObjectName(QStringLiteral("FieldContextMenu"));
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->addSeparator();
    shown->addActions(added_);
    shown->addAction(copy_);
    over = field;
  } else if (watched == &window_) {
    if (!menu_) {
      menu_ = new QMenu(&window_);
      menu_->setObjectName(QStringLiteral("MainContextMenu"));
      menu_->addActions(added_);
      menu_->addAction(copy_);
    }
    shown = menu_;
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == &window_) over = focus;
  } else {
    return QObject::eventFilter(watched, event);
  }
  shown->popup(request->reason() == QContextMenuEvent::Keyboard ? KeyboardMenuPosition(over)
                                                                : request->globalPos());
  event->accept();
  return true;
}

QString MainContextMenu::resultsText() const {
  const std::optional<ShownCalculation>& shown = window_.shownCalculation();
  return shown ? ResultsText(*shown) : QString();
}

void MainContextMenu::copyResults() const {
  if (!window_.shownCalculation()) return;
  QGuiApplication::clipboard()->setText(resultsText());
}

}  // namespace zopteran::ui
