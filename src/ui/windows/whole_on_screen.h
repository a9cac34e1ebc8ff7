#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>

namespace zopteran::ui {

// Watches the application's windows: each window (main window, dialog,
// message box) about to come on the screen has its whole frame, title bar
// included, brought onto the screens' available areas (KeepWhole), before
// the window manager sees it. One that fits stays exactly where it was put:
// a window manager that puts a window shown for the first time elsewhere
// (xfwm4 centres a dialog asked for at the screen's corner) has it moved
// back once, by the frame it has by then.
class WholeOnScreen : public QObject {
 public:
  explicit WholeOnScreen(QObject* parent = nullptr);
  ~WholeOnScreen() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QHash<QObject*, QPoint> placedAt_;  // where windows just shown were put
};

}  // namespace zopteran::ui
