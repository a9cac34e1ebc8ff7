#include "ui/main_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <array>
#include <cstring>

#include "calc/calc_error.h"
#include "calc/calculate_charges.h"
#include "ui/accessible_controls.h"
#include "ui/app_icon.h"
#include "ui/design_palette.h"
#include "ui/err_form.h"
#include "ui/field_edit.h"
#include "ui/fonts.h"
#include "ui/help_topics.h"
#include "ui/option_button.h"
#include "ui/result_label.h"
#include "ui/spoken_caption.h"
#include "ui/twips.h"
#include "ui/window_style.h"

namespace zopteran::ui {

namespace {

enum class Kind {
  Frame,       // caption and border around a group of controls
  Label,       // fixed size
  AutoLabel,   // sizes itself to its caption
  ValueLabel,  // bordered read-only value: the clock
  Result,      // bordered read-only value: a result, never shown cut
  Field,       // one-value text field
  Option,      // one button of an option pair
};

enum class Face { PGothic12, System, SystemBold };

const QColor kDefault;  // the toolkit's colour for that kind of control

struct ControlRow {
  const char* name;
  Kind kind;
  const char* parent;            // a frame's name, or nullptr for the client area
  int left, top, width, height;  // twips
  const char* caption;
  Face face;
  QColor background;
  QColor text;
  int maxLength;  // fields only
  // For a screen reader: the control whose caption names this control's row
  // (a value's heading), and the unit of a value shown without one.
  const char* namedBy = nullptr;
  const char* unit = nullptr;
};

// The two line frames, low-speed first; both hold the same controls.
struct LineFrame {
  const char* name;
  int left;  // twips; both frames stand at top 45 and measure 2265 × 1815
  const char* caption;
  bool teisoku;
};

const std::array kLineFrames = {
    LineFrame{"Frame6", 30, "低速回線", true},
    LineFrame{"Frame1", 2340, "高速回線", false},
};

// One row per control of a line frame, with its name in the low-speed frame
// and in the high-speed frame; positions are relative to the frame.
struct LineFrameRow {
  const char* teisoku;
  const char* kousoku;
  Kind kind;
  int left, top, width, height;  // twips
  const char* caption;
  Face face;
  QColor background;
  const char* namedBy = nullptr;  // the low-speed label whose caption names this control
};

const std::array kLineFrameRows = {
    LineFrameRow{"Label10", "Label15", Kind::AutoLabel, 90, 270, 1710, 240, "アクセス時間(分)",
                 Face::PGothic12, kCyan},
    LineFrameRow{"JikanTei", "JikanKou", Kind::Result, 900, 540, 1275, 330, "0", Face::System,
                 kLightYellow, "Label10"},
    LineFrameRow{"Label11", "Label14", Kind::AutoLabel, 90, 900, 1665, 240, "トータル料金(円)",
                 Face::PGothic12, kCyan},
    LineFrameRow{"MoneyTei", "MoneyKou", Kind::Result, 900, 1170, 1275, 330, "0", Face::System,
                 kLightYellow, "Label11"},
    LineFrameRow{"Label4", "Label5", Kind::Label, 45, 1530, 510, 240, "電話", Face::PGothic12,
                 kCyan},
    LineFrameRow{"TeisokuTelOption(0)", "KousokuTelOption(0)", Kind::Option, 540, 1530, 825, 240,
                 "第一", Face::PGothic12, kCyan, "Label4"},
    LineFrameRow{"TeisokuTelOption(1)", "KousokuTelOption(1)", Kind::Option, 1350, 1530, 825, 240,
                 "第二", Face::PGothic12, kCyan, "Label4"},
};

// The rest of the client area, after the line frames, in creation order,
// which is also the drawing order: the unit buttons come after Frame5 so that
// they lie in front of its lower part.
const std::array kControls = {
    // The file size; its unit buttons belong to the window.
    ControlRow{"Frame5", Kind::Frame, nullptr, 30, 1890, 2265, 1065, "転送ﾌｧｲﾙ容量", Face::System,
               kGreen, kDefault, 0},
    ControlRow{"FileSize", Kind::Field, "Frame5", 900, 270, 1230, 420, "0", Face::SystemBold,
               kWhite, kDefault, 8},
    ControlRow{"UnitOption(1)", Kind::Option, nullptr, 585, 2610, 870, 285, "Byte", Face::System,
               kGreen, kBlue, 0},
    ControlRow{"UnitOption(0)", Kind::Option, nullptr, 1530, 2610, 690, 285, "KB", Face::System,
               kGreen, kBlue, 0},
    // The time of the access.
    ControlRow{"Frame2", Kind::Frame, nullptr, 2340, 1890, 2265, 1065, "ｱｸｾｽ予定時刻", Face::System,
               kLightGrey, kDefault, 0},
    ControlRow{"JikokuOption(0)", Kind::Option, "Frame2", 45, 315, 1050, 285, "現  在",
               Face::System, kLightGrey, kDefault, 0},
    ControlRow{"JikokuOption(1)", Kind::Option, "Frame2", 45, 675, 1050, 285, "別時刻",
               Face::System, kLightGrey, kDefault, 0},
    ControlRow{"TimeH", Kind::ValueLabel, "Frame2", 1305, 225, 375, 375, "00", Face::System,
               kLightYellow, kDefault, 0, "JikokuOption(0)", "時"},
    ControlRow{"Label3", Kind::AutoLabel, "Frame2", 1710, 270, 105, 285, ":", Face::System,
               kLightGrey, kBlack, 0},
    ControlRow{"TimeM", Kind::ValueLabel, "Frame2", 1800, 225, 375, 375, "00", Face::System,
               kLightYellow, kDefault, 0, "JikokuOption(0)", "分"},
    ControlRow{"DefTimeJi", Kind::Field, "Frame2", 1305, 600, 375, 405, "03", Face::SystemBold,
               kWhite, kDefault, 2, nullptr, "時"},
    ControlRow{"Label2", Kind::AutoLabel, "Frame2", 1710, 675, 105, 285, ":", Face::System,
               kLightGrey, kDefault, 0},
    ControlRow{"DefTimeFun", Kind::Field, "Frame2", 1800, 600, 375, 405, "00", Face::SystemBold,
               kWhite, kDefault, 2, nullptr, "分"},
};

struct OptionGroup {
  const char* index0;
  const char* index1;
  int chosen;  // the index chosen when the window is created
};

const std::array kOptionGroups = {
    OptionGroup{"UnitOption(0)", "UnitOption(1)", 1},
    OptionGroup{"JikokuOption(0)", "JikokuOption(1)", 0},
    OptionGroup{"TeisokuTelOption(0)", "TeisokuTelOption(1)", 0},
    OptionGroup{"KousokuTelOption(0)", "KousokuTelOption(1)", 0},
};

// The focusable controls in the order Tab moves through them; each carries
// the main window's help context.
const std::array kTabOrder = {
    "FileSize",
    "UnitOption(1)",
    "UnitOption(0)",
    "JikokuOption(0)",
    "JikokuOption(1)",
    "DefTimeJi",
    "DefTimeFun",
    "TeisokuTelOption(0)",
    "TeisokuTelOption(1)",
    "KousokuTelOption(0)",
    "KousokuTelOption(1)",
};

constexpr int kClientWidth = 4620;  // twips, below the menu bar
constexpr int kClientHeight = 2985;
constexpr int kDesignLeft = 1710;  // screen twips, used until the settings move it
constexpr int kDesignTop = 4635;

// Results in the order the calculation writes them.
const std::array kResultLabels = {"JikanTei", "JikanKou", "MoneyTei", "MoneyKou"};

QFont FontOf(Face face) {
  switch (face) {
    case Face::PGothic12:
      return PGothicFont(12);
    case Face::System:
      return SystemFont(false);
    case Face::SystemBold:
      return SystemFont(true);
  }
  return SystemFont(false);
}

// A control's own colours over the window's design palette; a default text
// colour is the palette's.
void Colour(QWidget* widget, QPalette::ColorRole backgroundRole, const QColor& background,
            const QColor& text) {
  if (text.isValid()) {
    SetColours(
        widget,
        {{backgroundRole, background}, {QPalette::WindowText, text}, {QPalette::Text, text}});
  } else {
    SetColours(widget, {{backgroundRole, background}});
  }
  widget->setBackgroundRole(backgroundRole);
  widget->setAutoFillBackground(true);
}

QWidget* Create(const ControlRow& row, QWidget* parent) {
  const QString name = QString::fromUtf8(row.name);
  const QString caption = QString::fromUtf8(row.caption);
  QWidget* widget = nullptr;
  switch (row.kind) {
    case Kind::Frame: {
      // The title is measured as soon as it is set: in the frame's own face,
      // not first in the inherited one.
      auto* frame = new QGroupBox(parent);
      frame->setFont(FontOf(row.face));
      frame->setTitle(caption);
      widget = frame;
      break;
    }
    case Kind::Label:
    case Kind::AutoLabel:
    case Kind::ValueLabel:
    case Kind::Result: {
      auto* label =
          row.kind == Kind::Result ? new ResultLabel(caption, parent) : new QLabel(caption, parent);
      if (row.kind == Kind::ValueLabel || row.kind == Kind::Result) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setCursor(Qt::ForbiddenCursor);
        label->setIndent(2);
      } else {
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      }
      widget = label;
      break;
    }
    case Kind::Field: {
      auto* field = new FieldEdit(name, row.maxLength, /*inputMethod=*/false, parent);
      field->setFont(FontOf(row.face));  // the text is laid out as it is set
      field->setText(caption);
      widget = field;
      break;
    }
    case Kind::Option:
      widget = new OptionButton(name, caption, parent);
      break;
  }
  widget->setObjectName(name);
  if (row.kind != Kind::Frame && row.kind != Kind::Field) widget->setFont(FontOf(row.face));
  widget->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
  Colour(widget, row.kind == Kind::Field ? QPalette::Base : QPalette::Window, row.background,
         row.text);
  if (row.kind == Kind::AutoLabel) widget->adjustSize();
  return widget;
}

// What a screen reader says for each control: the captions that place it, in
// the order a reader of the window meets them (frame, row, the control's own
// caption, unit). A value label names its value; plain labels are read as
// their captions.
const char* CaptionOf(const char* name) {
  if (!name) return nullptr;
  for (const ControlRow& row : kControls) {
    if (std::strcmp(row.name, name) == 0) return row.caption;
  }
  for (const LineFrameRow& row : kLineFrameRows) {
    if (std::strcmp(row.teisoku, name) == 0) return row.caption;
  }
  return nullptr;
}

void NameForScreenReader(QWidget* widget, Kind kind, const char* frame, const char* row,
                         const char* caption, const char* unit) {
  QStringList captions;
  for (const char* part : {frame, row, kind == Kind::Option ? caption : nullptr, unit}) {
    captions << QString::fromUtf8(part);
  }
  const QString name = SpokenName(captions);
  switch (kind) {
    case Kind::ValueLabel:
    case Kind::Result:
      MarkValueLabel(static_cast<QLabel*>(widget), name);
      break;
    case Kind::Field:
    case Kind::Option:
      widget->setAccessibleName(name);
      break;
    case Kind::Frame:
      widget->setAccessibleName(SpokenCaption(QString::fromUtf8(caption)));
      break;
    case Kind::Label:
    case Kind::AutoLabel:
      break;
  }
}

void NameForScreenReaders(const QWidget* window) {
  auto find = [window](const char* name) {
    return window->findChild<QWidget*>(QString::fromUtf8(name));
  };
  for (const LineFrame& frame : kLineFrames) {
    NameForScreenReader(find(frame.name), Kind::Frame, nullptr, nullptr, frame.caption, nullptr);
    for (const LineFrameRow& row : kLineFrameRows) {
      NameForScreenReader(find(frame.teisoku ? row.teisoku : row.kousoku), row.kind, frame.caption,
                          CaptionOf(row.namedBy), row.caption, nullptr);
    }
  }
  for (const ControlRow& row : kControls) {
    NameForScreenReader(find(row.name), row.kind, CaptionOf(row.parent), CaptionOf(row.namedBy),
                        row.caption, row.unit);
  }
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), clock_([] { return QTime::currentTime(); }) {
  build();
  buildMenu();
  wire();
}

MainWindow::~MainWindow() = default;

void MainWindow::build() {
  setObjectName(QStringLiteral("ryoukin"));
  setWindowTitle(QStringLiteral("ゾプテラン"));
  setWindowIcon(AppIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(TwipsSize(kClientWidth, kClientHeight));
  // The client area in the design's colours, whatever the desktop's theme;
  // the menu bar, the window's own, keeps the desktop's menu colours as
  // every menu bar on the desktop does.
  UseDesignPalette(client, kLightYellow);
  client->setAutoFillBackground(true);
  setCentralWidget(client);

  auto* style = new WindowStyle;
  style->setParent(this);
  QHash<QString, QWidget*> frames;
  auto add = [&](const ControlRow& row) {
    QWidget* parent = row.parent ? frames.value(QString::fromUtf8(row.parent)) : client;
    QWidget* widget = Create(row, parent);
    if (row.kind == Kind::Frame) frames.insert(widget->objectName(), widget);
    if (row.kind == Kind::Option || row.kind == Kind::Frame) widget->setStyle(style);
  };
  for (const LineFrame& frame : kLineFrames) {
    add({frame.name, Kind::Frame, nullptr, frame.left, 45, 2265, 1815, frame.caption,
         Face::PGothic12, kCyan, kDefault, 0});
    for (const LineFrameRow& row : kLineFrameRows) {
      add({frame.teisoku ? row.teisoku : row.kousoku, row.kind, frame.name, row.left, row.top,
           row.width, row.height, row.caption, row.face, row.background, kDefault, 0});
    }
  }
  for (const ControlRow& row : kControls) add(row);
  NameForScreenReaders(this);

  for (const auto& group : kOptionGroups) {
    auto* first = control<OptionButton>(group.index0);
    auto* second = control<OptionButton>(group.index1);
    OptionButton::Pair(first, second);
    (group.chosen == 0 ? first : second)->setChecked(true);
  }

  QWidget* previous = nullptr;
  for (const char* name : kTabOrder) {
    auto* widget = control<QWidget>(name);
    widget->setProperty(kHelpContextProperty, kHelpMainWindow);
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  }
  const QList<QKeySequence> menuKeys = {QKeySequence(Qt::CTRL | Qt::Key_H),
                                        QKeySequence(Qt::CTRL | Qt::Key_A)};
  for (auto* field : findChildren<FieldEdit*>()) field->setPassThroughShortcuts(menuKeys);
  control<QWidget>("FileSize")->setFocus();

  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(TwipsToPixels(kDesignLeft), TwipsToPixels(kDesignTop));

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(1000);
  timer_->start();
}

void MainWindow::buildMenu() {
  QMenuBar* bar = menuBar();
  auto item = [](QAction* action, const char* name, const QKeySequence& shortcut = {}) {
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
  };
  // Items without a drop-down are actions placed in the bar itself, so a
  // click (or the access key) triggers them at once.
  connect(item(bar->addAction(QStringLiteral("実行(&J)")), "Jikko_Menu"), &QAction::triggered, this,
          &MainWindow::calculateCharges);
  connect(item(bar->addAction(QStringLiteral("設定(&C)")), "Settei_Menu"), &QAction::triggered,
          this, &MainWindow::settingsCommand);
  QMenu* help = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
  help->setObjectName(QStringLiteral("Help_Menu"));
  help->menuAction()->setObjectName(QStringLiteral("Help_Menu"));
  connect(item(help->addAction(QStringLiteral("ヘルプ(&H)")), "Help2_Menu",
               QKeySequence(Qt::CTRL | Qt::Key_H)),
          &QAction::triggered, this, [this] { emit helpRequested(kHelpContents); });
  connect(item(help->addAction(QStringLiteral("このソフトについて(&A)")), "About_Menu",
               QKeySequence(Qt::CTRL | Qt::Key_A)),
          &QAction::triggered, this, &MainWindow::aboutRequested);
  connect(item(bar->addAction(QStringLiteral("終了(&Q)")), "Quit_Menu"), &QAction::triggered, this,
          &MainWindow::close);
}

void MainWindow::wire() {
  for (const auto& group : kOptionGroups) {
    for (const char* name : {group.index0, group.index1}) {
      connect(control<OptionButton>(name), &QAbstractButton::clicked, this,
              &MainWindow::calculateCharges);
    }
  }
  auto* fileSize = control<FieldEdit>("FileSize");
  connect(fileSize, &FieldEdit::enterPressed, this, [this, fileSize] {
    calculateCharges();
    fileSize->selectForEntry();
  });
  connect(control<FieldEdit>("DefTimeJi"), &FieldEdit::enterPressed, this,
          [this] { control<FieldEdit>("DefTimeFun")->setFocus(Qt::OtherFocusReason); });
  connect(control<FieldEdit>("DefTimeFun"), &FieldEdit::enterPressed, this,
          &MainWindow::calculateCharges);
  control<QLabel>("Label5")->installEventFilter(this);
  connect(timer_, &QTimer::timeout, this, &MainWindow::updateClock);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A click on the high-speed 電話 label: released over the label it was pressed on.
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* label = static_cast<QWidget*>(watched);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
      calculateCharges();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

calc::CalcInputs MainWindow::inputsSnapshot() const {
  calc::CalcInputs inputs;
  inputs.FileSize = control<FieldEdit>("FileSize")->text().toStdString();
  inputs.UnitOption0 = chosen("UnitOption(0)");
  inputs.JikokuOption0 = chosen("JikokuOption(0)");
  inputs.DefTimeJi = control<FieldEdit>("DefTimeJi")->text().toStdString();
  inputs.DefTimeFun = control<FieldEdit>("DefTimeFun")->text().toStdString();
  inputs.TimeH = caption("TimeH").toStdString();
  inputs.TimeM = caption("TimeM").toStdString();
  inputs.TeisokuTelOption0 = chosen("TeisokuTelOption(0)");
  inputs.KousokuTelOption0 = chosen("KousokuTelOption(0)");
  return inputs;
}

void MainWindow::calculateCharges() {
  const calc::TariffSettings tariffs = hooks_.tariffs ? hooks_.tariffs() : calc::TariffSettings{};
  const calc::CalcInputs inputs = inputsSnapshot();
  const calc::CalcOutcome outcome = calc::CalculateCharges(inputs, tariffs);
  for (int i = 0; i < outcome.writeCount; ++i) {
    control<ResultLabel>(kResultLabels[static_cast<size_t>(i)])
        ->setText(QString::fromStdString(outcome.texts[static_cast<size_t>(i)]));
  }
  if (outcome.error) {
    const std::string_view message = calc::CalcErrorMessage(*outcome.error);
    showMessage(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  }
  emit calculated(inputs, tariffs);
}

void MainWindow::showMessage(const QString& text) {
  if (!errForm_) errForm_ = new ErrForm(this);
  errForm_->showMessage(text);
}

void MainWindow::updateClock() {
  if (!chosen("JikokuOption(0)")) return;
  auto twoDigits = [](int value) {
    return (QStringLiteral("0") + QString::number(value)).right(2);
  };
  // One reading for both labels: read twice, a tick at 12:59:59.999 could
  // show the hour before the turn with the minute after it ("12:00").
  const QTime now = clock_();
  control<QLabel>("TimeH")->setText(twoDigits(now.hour()));
  control<QLabel>("TimeM")->setText(twoDigits(now.minute()));
}

void MainWindow::settingsCommand() {
  if (hooks_.saveSettings) hooks_.saveSettings();
  if (hooks_.showSettings) hooks_.showSettings();
  calculateCharges();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (hooks_.shutdown) hooks_.shutdown();
  event->accept();
}

template <typename T>
T* MainWindow::control(const char* name) const {
  return findChild<T*>(QString::fromUtf8(name));
}

QString MainWindow::caption(const char* name) const {
  return control<QLabel>(name)->text();
}

bool MainWindow::chosen(const char* name) const {
  return control<OptionButton>(name)->isChecked();
}

}  // namespace zopteran::ui
