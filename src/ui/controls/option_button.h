#pragma once

#include <QRadioButton>

namespace zopteran::ui {

// One button of an option pair. Choosing it (mouse, Space, or an arrow key,
// which moves to and chooses the other button) clears its partner and emits
// clicked(); choosing it from code clears the partner and emits nothing but
// toggled(). Clearing it from code leaves the partner as it is, so a pair can
// hold neither choice, as a settings file may ask.
class OptionButton : public QRadioButton {
  Q_OBJECT

 public:
  OptionButton(const QString& name, const QString& caption, QWidget* parent);

  static void Pair(OptionButton* first, OptionButton* second);

 protected:
  void nextCheckState() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  OptionButton* partner_ = nullptr;
};

}  // namespace zopteran::ui
