#include "ui/windows/err_form.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <cmath>
#include <limits>

#include "ui/controls/accessible_controls.h"
#include "ui/look/design_palette.h"
#include "ui/look/fonts.h"
#include "ui/look/twips.h"
#include "ui/windows/beep.h"

namespace zopteran::ui {

namespace {

// Layout in twips, in the client area.
constexpr int kClientWidth = 3825;
constexpr int kClientHeight = 1650;
constexpr TwipsBox kMessageBox{90, 90, 3675, 1485};
constexpr TwipsBox kButtonBox{3015, 1230, 735, 345};

}  // namespace

std::int16_t RememberedEdge(double twips) {
  constexpr double kLow = std::numeric_limits<std::int16_t>::min();
  constexpr double kHigh = std::numeric_limits<std::int16_t>::max();
  if (std::isnan(twips)) return 0;
  // The default rounding mode takes halves to the even neighbour.
  const double whole = std::nearbyint(twips);
  if (whole < kLow) return std::numeric_limits<std::int16_t>::min();
  if (whole > kHigh) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(whole);
}

ErrForm::ErrForm(QWidget* parent) : ButtonOnlyDialog(parent) {
  // It comes up to tell of a failure.
  MarkAlertWindow(this);
  build();
  // Load: the window goes where the last 了解 of the run left it, which for
  // the first message is the screen's top-left corner.
  move(TwipsToPixels(errFormLeft_), TwipsToPixels(errFormTop_));
}

void ErrForm::build() {
  setObjectName(QStringLiteral("ErrForm"));
  setWindowTitle(QStringLiteral("ゾプテランのエラーメッセージ"));
  // No control box: neither a system menu nor a close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(TwipsSize(kClientWidth, kClientHeight));
  setModal(true);
  UseDesignPalette(this, kRed);

  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("ErrorMessage"));
  message_->setGeometry(TwipsRect(kMessageBox));
  message_->setFont(PGothicFont(9.75));
  message_->setFrameStyle(QFrame::Box | QFrame::Plain);
  message_->setLineWidth(1);
  message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  message_->setWordWrap(true);
  SetColours(message_, {{QPalette::WindowText, kRed}});
  FillWith(message_, kWhite);
  // A label draws its border in its text colour, red, which vanishes against
  // the red margin: a black single line lies over it, on the same pixels.
  auto* border = new QFrame(message_);
  border->setFrameStyle(QFrame::Box | QFrame::Plain);
  border->setLineWidth(message_->lineWidth());
  border->setGeometry(message_->rect());
  border->setAttribute(Qt::WA_TransparentForMouseEvents);
  SetColours(border, {{QPalette::WindowText, classic::kText}});

  button_ = new QPushButton(QStringLiteral("了解"), this);
  button_->setObjectName(QStringLiteral("Command1"));
  button_->setGeometry(TwipsRect(kButtonBox));
  // Enter presses the button only while it has the focus, as any focused
  // button; it is not the window's default button.
  button_->setDefault(false);
  button_->raise();
  connect(button_, &QPushButton::clicked, this, &ErrForm::acknowledge);
}

void ErrForm::showMessage(const QString& text) {
  message_->setText(text);
  // The alert's description, so that the message is read with the title.
  setAccessibleDescription(text);
  exec();
}

void ErrForm::acknowledge() {
  errFormLeft_ = RememberedEdge(PixelsToTwips(pos().x()));
  errFormTop_ = RememberedEdge(PixelsToTwips(pos().y()));
  accept();
}

void ErrForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The window system's own show events (un-minimising, say) are no new message.
  if (event->spontaneous()) return;
  button_->setFocus(Qt::ActiveWindowFocusReason);
  Beep();
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

}  // namespace zopteran::ui
