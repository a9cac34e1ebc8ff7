#pragma once

#include <cstdint>

#include "ui/controls/button_only_dialog.h"

class QLabel;
class QPushButton;

namespace zopteran::ui {

// A window edge in screen twips as the message window remembers it: rounded
// to a whole number (halves to the even neighbour) and kept in a signed
// 16-bit value. An edge beyond that range is kept at the nearest end of it,
// so a window dragged far right or down still comes back on the same side.
std::int16_t RememberedEdge(double twips);

// The message window `ErrForm`: a red modal window with the message of a
// failed calculation and the button 了解, the only way out. It beeps each
// time it comes up and, for the rest of the run, comes back where the user
// left it.
class ErrForm : public ButtonOnlyDialog {
  Q_OBJECT

 public:
  explicit ErrForm(QWidget* parent = nullptr);

  // Puts `text` into ErrorMessage and shows the window modally; returns
  // after 了解.
  void showMessage(const QString& text);

  std::int16_t rememberedLeft() const { return errFormLeft_; }
  std::int16_t rememberedTop() const { return errFormTop_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void build();
  void acknowledge();

  std::int16_t errFormLeft_ = 0;  // screen twips
  std::int16_t errFormTop_ = 0;
  QLabel* message_ = nullptr;
  QPushButton* button_ = nullptr;
};

}  // namespace zopteran::ui
