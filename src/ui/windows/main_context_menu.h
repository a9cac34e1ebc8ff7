#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;

namespace zopteran::ui {

class MainWindow;

// The main window's context menu, from the right mouse button anywhere in
// it, the Menu key and Shift+F10: "時刻別の料金(&D)…" and "結果をコピー(&K)".
// In the three fields their own editing menu comes up as Qt gives it, with
// the same two items at its end below a separator; the access keys clash
// with none of the editing menu's (U, R, T, C, P). Menus and items are made
// at the first request, not at start-up.
class MainContextMenu : public QObject {
  Q_OBJECT

 public:
  explicit MainContextMenu(MainWindow& window);  // a child of the window

  // The menu of the window outside the fields; nullptr until first asked for.
  QMenu* menu() const { return menu_; }
  // What "結果をコピー" puts on the clipboard: ResultsText of the calculation
  // the result labels show, or nothing (the item greyed, the clipboard left
  // as it is) while they show none.
  QString resultsText() const;
  void copyResults() const;

 signals:
  void dayViewRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void makeItems();

  MainWindow& window_;
  QAction* dayView_ = nullptr;
  QAction* copy_ = nullptr;
  QMenu* menu_ = nullptr;
};

}  // namespace zopteran::ui
