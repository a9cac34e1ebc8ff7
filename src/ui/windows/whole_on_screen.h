#pragma once

#include <QObject>

namespace zopteran::ui {

// Watches the application's windows: each window (main window, dialog,
// message box) about to come on the screen has its whole frame, title bar
// included, brought onto the screens' available areas (KeepWhole), before
// the window manager sees it. One that fits stays exactly where it was put.
class WholeOnScreen : public QObject {
 public:
  explicit WholeOnScreen(QObject* parent = nullptr);
  ~WholeOnScreen() override;

  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zopteran::ui
