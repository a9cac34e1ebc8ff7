#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace zopteran::ui {

class MainWindow;

// The main window's context menu, from the right mouse button anywhere in
// it, the Menu key and Shift+F10. It holds the window's own "結果をコピー(&K)"
// below the items others add (the day view adds "時刻別の料金(&D)…"). In the
// three fields their own editing menu comes up as Qt gives it, with the same
// items at its end below a separator; the access keys of added items must
// clash with none of the editing menu's (U, R, T, C, P) nor K. Menus and
// items are made at the first request, not at start-up.
class MainContextMenu : public QObject {
  Q_OBJECT

 public:
  // Makes an added item, a child of `owner`, when the menu first needs it.
  using ItemMaker = std::function<QAction*(QObject* owner)>;

  explicit MainContextMenu(MainWindow& window);  // a child of the window

  // An item above the window's own, below those added before it; made at
  // once if the menu has been asked for already.
  void addItem(ItemMaker make);

  // The menu of the window outside the fields; nullptr until first asked for.
  QMenu* menu() const { return menu_; }
  // What "結果をコピー" puts on the clipboard: ResultsText of the calculation
  // the result labels show, or nothing (the item greyed, the clipboard left
  // as it is) while they show none.
  QString resultsText() const;
  void copyResults() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void makeItems();

  MainWindow& window_;
  std::vector<ItemMaker> makers_;  // the added items not made yet
  QList<QAction*> added_;
  QAction* copy_ = nullptr;
  QMenu* menu_ = nullptr;
};

}  // namespace zopteran::ui
