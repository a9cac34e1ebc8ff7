#include "ui/windows/about_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "ui/look/app_icon.h"
#include "ui/look/design_palette.h"
#include "ui/look/fonts.h"
#include "ui/look/twips.h"

namespace zopteran::ui {

namespace {

// Layout in twips, in the client area.
constexpr int kClientWidth = 5460;
constexpr int kClientHeight = 3165;
constexpr int kDesignLeft = 60;  // screen twips of the window's top-left corner
constexpr int kDesignTop = 300;

enum class Ink { Black, WindowText };

struct LabelRow {
  const char* name;
  TwipsBox box;
  const char* text;
  Qt::Alignment alignment;
  Ink ink;
};

// In tab order, Label1 to Label6. Label5 sits between the rule and the
// support line, as wide as Label6. The contact and support lines send the
// user to the help's 不具合の報告, which names the addresses.
const LabelRow kLabels[] = {
    {"Label1", {765, 30, 3915, 315}, "ゾプテラン", Qt::AlignHCenter | Qt::AlignTop, Ink::Black},
    {"Label2",
     {765, 390, 3915, 315},
     "Version " ZOPTERAN_VERSION,
     Qt::AlignHCenter | Qt::AlignTop,
     Ink::Black},
    {"Label3",
     {780, 750, 3915, 315},
     "制作：ゾプテラン開発チーム",
     Qt::AlignHCenter | Qt::AlignTop,
     Ink::WindowText},
    {"Label4",
     {780, 1110, 3915, 315},
     "連絡先はヘルプに記載しています",
     Qt::AlignHCenter | Qt::AlignTop,
     Ink::WindowText},
    {"Label5",
     {30, 1680, 5415, 315},
     "\u3000ゾプテラン はフリーソフトです。",
     Qt::AlignLeft | Qt::AlignTop,
     Ink::WindowText},
    {"Label6",
     {30, 2160, 5415, 945},
     "ご質問や不具合のご報告の窓口については、ヘルプの「不具合の報告」をご覧ください。",
     Qt::AlignLeft | Qt::AlignTop,
     Ink::WindowText},
};

constexpr TwipsBox kImage1{120, 120, 600, 600};
// Line1 runs from (90, 1470) to (5380, 1470), 3 pixels thick.
constexpr int kLineLeft = 90;
constexpr int kLineRight = 5380;
constexpr int kLineY = 1470;
constexpr int kLinePixels = 3;
constexpr TwipsBox kCommand1{4680, 2730, 735, 345};

}  // namespace

AboutWindow::AboutWindow(QWidget* parent) : ButtonOnlyDialog(parent) {
  build();
  // Its design place for the first showing; Qt keeps the place across
  // hiding, so later showings come up where the user left it.
  move(TwipsToPixels(kDesignLeft), TwipsToPixels(kDesignTop));
}

void AboutWindow::build() {
  setObjectName(QStringLiteral("About"));
  setWindowTitle(QStringLiteral("このソフトについて"));
  // A fixed tool window (narrow title bar, no task-bar entry) without a
  // control box: neither a system menu nor a close box.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(TwipsSize(kClientWidth, kClientHeight));
  setModal(true);
  // The design's colours whatever the desktop's theme: the window-text
  // colour of Label3 to Label6 is the classic scheme's black.
  UseDesignPalette(this, kLightGrey);

  auto* image = new QLabel(this);
  image->setObjectName(QStringLiteral("Image1"));
  image->setGeometry(TwipsRect(kImage1));
  image->setPixmap(AppIconPixmap());
  image->setScaledContents(true);

  for (const LabelRow& row : kLabels) {
    auto* label = new QLabel(QString::fromUtf8(row.text), this);
    label->setObjectName(QString::fromLatin1(row.name));
    label->setGeometry(TwipsRect(row.box));
    label->setFont(FontOf(Face::PGothic12));
    label->setAlignment(row.alignment);
    label->setWordWrap(true);
    if (row.ink == Ink::Black) {
      SetColours(label, {{QPalette::WindowText, Qt::black}});
    }
  }

  auto* line = new QFrame(this);
  line->setObjectName(QStringLiteral("Line1"));
  line->setGeometry(TwipsToPixels(kLineLeft), TwipsToPixels(kLineY) - kLinePixels / 2,
                    TwipsToPixels(kLineRight) - TwipsToPixels(kLineLeft), kLinePixels);
  FillWith(line, Qt::black);

  back_ = new QPushButton(QStringLiteral("戻る"), this);
  back_->setObjectName(QStringLiteral("Command1"));
  back_->setGeometry(TwipsRect(kCommand1));
  // Enter presses the button only while it has the focus, as any focused
  // button; it is not the window's default button.
  back_->setDefault(false);
  back_->raise();  // over the lower-right part of Label6
  connect(back_, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) back_->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace zopteran::ui
