#pragma once

#include "ui/controls/button_only_dialog.h"

class QPushButton;

namespace zopteran::ui {

// The about window `About`: the program's icon, name, version and notes in a
// grey tool window, shown modally; 戻る is the only way out. It is built
// once and only hidden afterwards, so it comes back where the user left it.
class AboutWindow : public ButtonOnlyDialog {
  Q_OBJECT

 public:
  explicit AboutWindow(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void build();

  QPushButton* back_ = nullptr;
};

}  // namespace zopteran::ui
