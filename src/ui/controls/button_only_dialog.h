#pragma once

#include <QDialog>

namespace zopteran::ui {

// A modal window that only its own buttons put away: Esc does nothing (there
// is no cancel button) and a close request from the window system (Alt+F4,
// a title-bar box the window manager adds anyway) is refused, so the window
// and what it holds stay until a button hides it. Its title bar carries
// nothing to press: the window manager is asked to draw no box on it, and a
// window minimised all the same (openbox draws the box anyway) comes back at
// once, since the program waits for one of its buttons.
class ButtonOnlyDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ButtonOnlyDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

 public slots:
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
};

}  // namespace zopteran::ui
