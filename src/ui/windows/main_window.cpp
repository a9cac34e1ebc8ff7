#include "ui/windows/main_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <array>
#include <cstring>

#include "calc/calc_error.h"
#include "ui/controls/accessible_controls.h"
#include "ui/controls/field_edit.h"
#include "ui/controls/option_button.h"
#include "ui/controls/result_label.h"
#include "ui/controls/spoken_caption.h"
#include "ui/controls/title_bar.h"
#include "ui/controls/window_style.h"
#include "ui/look/app_icon.h"
#include "ui/look/design_palette.h"
#include "ui/look/fonts.h"
#include "ui/look/twips.h"
#include "ui/windows/err_form.h"
#include "ui/windows/help_topics.h"
#include "ui/windows/main_context_menu.h"
#include "ui/windows/stored_text.h"
#include "ui/windows/window_edges.h"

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

using calc::RowOf;
using calc::ValueId;

// A control's objectName: the key of the stored value it shows, or a name of
// its own for a control that shows none.
struct Name {
  // Implicit, so that a table row can name a control either way.
  Name(const char* own) : text(own) {}
  Name(ValueId value) : text(RowOf(value).key.data()), id(value), isValue(true) {}
  const char* text;
  ValueId id{};
  bool isValue = false;
};

struct ControlRow {
  Name name;
  Kind kind;
  const char* parent;            // a frame's name, or nullptr for the client area
  int left, top, width, height;  // twips
  const char* caption;           // nullptr for a stored value's field or label: its design text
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
  Name teisoku;
  Name kousoku;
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
    LineFrameRow{ValueId::TeisokuTelOption0, ValueId::KousokuTelOption0, Kind::Option, 540, 1530,
                 825, 240, "第一", Face::PGothic12, kCyan, "Label4"},
    LineFrameRow{ValueId::TeisokuTelOption1, ValueId::KousokuTelOption1, Kind::Option, 1350, 1530,
                 825, 240, "第二", Face::PGothic12, kCyan, "Label4"},
};

// The rest of the client area, after the line frames, in creation order,
// which is also the drawing order: the unit buttons come after Frame5 so that
// they lie in front of its lower part.
const std::array kControls = {
    // The file size; its unit buttons belong to the window.
    ControlRow{"Frame5", Kind::Frame, nullptr, 30, 1890, 2265, 1065, "転送ﾌｧｲﾙ容量", Face::System,
               kGreen, kDefault, 0},
    ControlRow{ValueId::FileSize, Kind::Field, "Frame5", 900, 270, 1230, 420, nullptr,
               Face::SystemBold, kWhite, kDefault, 8},
    ControlRow{ValueId::UnitOption1, Kind::Option, nullptr, 585, 2610, 870, 285, "Byte",
               Face::System, kGreen, kBlue, 0},
    ControlRow{ValueId::UnitOption0, Kind::Option, nullptr, 1530, 2610, 690, 285, "KB",
               Face::System, kGreen, kBlue, 0},
    // The time of the access.
    ControlRow{"Frame2", Kind::Frame, nullptr, 2340, 1890, 2265, 1065, "ｱｸｾｽ予定時刻", Face::System,
               kLightGrey, kDefault, 0},
    ControlRow{ValueId::JikokuOption0, Kind::Option, "Frame2", 45, 315, 1050, 285, "現  在",
               Face::System, kLightGrey, kDefault, 0},
    ControlRow{ValueId::JikokuOption1, Kind::Option, "Frame2", 45, 675, 1050, 285, "別時刻",
               Face::System, kLightGrey, kDefault, 0},
    ControlRow{ValueId::TimeH, Kind::ValueLabel, "Frame2", 1305, 225, 375, 375, nullptr,
               Face::System, kLightYellow, kDefault, 0, "JikokuOption(0)", "時"},
    ControlRow{"Label3", Kind::AutoLabel, "Frame2", 1710, 270, 105, 285, ":", Face::System,
               kLightGrey, kBlack, 0},
    ControlRow{ValueId::TimeM, Kind::ValueLabel, "Frame2", 1800, 225, 375, 375, nullptr,
               Face::System, kLightYellow, kDefault, 0, "JikokuOption(0)", "分"},
    ControlRow{ValueId::DefTimeJi, Kind::Field, "Frame2", 1305, 600, 375, 405, nullptr,
               Face::SystemBold, kWhite, kDefault, 2, nullptr, "時"},
    ControlRow{"Label2", Kind::AutoLabel, "Frame2", 1710, 675, 105, 285, ":", Face::System,
               kLightGrey, kDefault, 0},
    ControlRow{ValueId::DefTimeFun, Kind::Field, "Frame2", 1800, 600, 375, 405, nullptr,
               Face::SystemBold, kWhite, kDefault, 2, nullptr, "分"},
};

// The focusable controls in the order Tab moves through them; each carries
// the main window's help context.
constexpr std::array kTabOrder = {
    ValueId::FileSize,          ValueId::UnitOption1,       ValueId::UnitOption0,
    ValueId::JikokuOption0,     ValueId::JikokuOption1,     ValueId::DefTimeJi,
    ValueId::DefTimeFun,        ValueId::TeisokuTelOption0, ValueId::TeisokuTelOption1,
    ValueId::KousokuTelOption0, ValueId::KousokuTelOption1,
};

constexpr int kClientWidth = 4620;  // twips, below the menu bar
constexpr int kClientHeight = 2985;

// Results in the order the calculation writes them.
const std::array<const char*, calc::kResultCount> kResultLabels = {"JikanTei", "JikanKou",
                                                                   "MoneyTei", "MoneyKou"};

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

// What Create made, by its type.
struct Made {
  QWidget* widget = nullptr;
  FieldEdit* field = nullptr;
  OptionButton* option = nullptr;
  QLabel* label = nullptr;
};

QString CaptionText(const ControlRow& row) {
  if (row.caption) return QString::fromUtf8(row.caption);
  const std::string_view design = RowOf(row.name.id).designText;
  return QString::fromUtf8(design);
}

Made Create(const ControlRow& row, QWidget* parent) {
  const QString name = QString::fromUtf8(row.name.text);
  const QString caption = CaptionText(row);
  Made made;
  switch (row.kind) {
    case Kind::Frame: {
      // The title is measured as soon as it is set: in the frame's own face,
      // not first in the inherited one.
      auto* frame = new QGroupBox(parent);
      frame->setFont(FontOf(row.face));
      frame->setTitle(caption);
      made.widget = frame;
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
      made.widget = made.label = label;
      break;
    }
    case Kind::Field: {
      auto* field = new FieldEdit(name, row.maxLength, /*inputMethod=*/false, parent);
      field->setFont(FontOf(row.face));  // the text is laid out as it is set
      field->setText(caption);
      made.widget = made.field = field;
      break;
    }
    case Kind::Option:
      made.widget = made.option = new OptionButton(name, caption, parent);
      break;
  }
  QWidget* widget = made.widget;
  widget->setObjectName(name);
  if (row.kind != Kind::Frame && row.kind != Kind::Field) widget->setFont(FontOf(row.face));
  widget->setGeometry(TwipsRect(row.left, row.top, row.width, row.height));
  Colour(widget, row.kind == Kind::Field ? QPalette::Base : QPalette::Window, row.background,
         row.text);
  if (row.kind == Kind::AutoLabel) widget->adjustSize();
  return made;
}

// What a screen reader says for each control: the captions that place it, in
// the order a reader of the window meets them (frame, row, the control's own
// caption, unit). A value label names its value; plain labels are read as
// their captions.
const char* CaptionOf(const char* name) {
  if (!name) return nullptr;
  for (const ControlRow& row : kControls) {
    if (std::strcmp(row.name.text, name) == 0) return row.caption;
  }
  for (const LineFrameRow& row : kLineFrameRows) {
    if (std::strcmp(row.teisoku.text, name) == 0) return row.caption;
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

void NameForScreenReaders(const QHash<QString, QWidget*>& made) {
  auto find = [&made](const char* name) { return made.value(QString::fromUtf8(name)); };
  for (const LineFrame& frame : kLineFrames) {
    NameForScreenReader(find(frame.name), Kind::Frame, nullptr, nullptr, frame.caption, nullptr);
    for (const LineFrameRow& row : kLineFrameRows) {
      NameForScreenReader(find((frame.teisoku ? row.teisoku : row.kousoku).text), row.kind,
                          frame.caption, CaptionOf(row.namedBy), row.caption, nullptr);
    }
  }
  for (const ControlRow& row : kControls) {
    NameForScreenReader(find(row.name.text), row.kind, CaptionOf(row.parent),
                        CaptionOf(row.namedBy), row.caption, row.unit);
  }
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), clock_([] { return QTime::currentTime(); }) {
  build();
  buildMenu();
  wire();
  contextMenu_ = new MainContextMenu(*this);
}

MainWindow::~MainWindow() = default;

void MainWindow::build() {
  setObjectName(QStringLiteral("ryoukin"));
  setWindowTitle(QStringLiteral("ゾプテラン"));
  setWindowIcon(AppIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  KeepTitleBar(*this, platform::TitleBar::MinimiseAndClose);

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(TwipsSize(kClientWidth, kClientHeight));
  // The client area in the design's colours, whatever the desktop's theme;
  // the menu bar, the window's own, keeps the desktop's menu colours as
  // every menu bar on the desktop does.
  UseDesignPalette(client, kLightYellow);
  setCentralWidget(client);

  auto* style = new WindowStyle;
  style->setParent(this);
  QHash<QString, QWidget*> made;  // every control by its name, while the window is built
  auto add = [&](const ControlRow& row) {
    QWidget* parent = row.parent ? made.value(QString::fromUtf8(row.parent)) : client;
    const Made control = Create(row, parent);
    made.insert(control.widget->objectName(), control.widget);
    if (row.kind == Kind::Option || row.kind == Kind::Frame) control.widget->setStyle(style);
    if (!row.name.isValue) return;
    const std::size_t at = calc::IndexOf(row.name.id);
    fields_[at] = control.field;
    options_[at] = control.option;
    clockLabels_[at] = control.label;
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
  NameForScreenReaders(made);
  for (std::size_t i = 0; i < kResultLabels.size(); ++i) {
    results_[i] = static_cast<ResultLabel*>(made.value(QString::fromUtf8(kResultLabels[i])));
  }
  kousokuPhoneLabel_ = static_cast<QLabel*>(made.value(QStringLiteral("Label5")));

  for (const calc::StoredValue& value : calc::kStoredValues) {
    if (value.kind != calc::ValueKind::Option || !value.chosen) continue;
    OptionButton* first = options_[calc::IndexOf(value.id)];
    OptionButton* second = options_[calc::IndexOf(calc::PartnerOf(value.id))];
    OptionButton::Pair(first, second);
    (value.designChosen() ? first : second)->setChecked(true);
  }

  QWidget* previous = nullptr;
  for (const ValueId id : kTabOrder) {
    QWidget* widget = made.value(QString::fromUtf8(RowOf(id).key.data()));
    widget->setProperty(kHelpContextProperty, kHelpMainWindow);
    if (previous) setTabOrder(previous, widget);
    previous = widget;
  }
  const QList<QKeySequence> menuKeys = {QKeySequence(Qt::CTRL | Qt::Key_H),
                                        QKeySequence(Qt::CTRL | Qt::Key_A)};
  for (FieldEdit* field : fields_) {
    if (field) field->setPassThroughShortcuts(menuKeys);
  }
  fields_[calc::IndexOf(ValueId::FileSize)]->setFocus();

  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(DesignEdgePixels(ValueId::RyoukinLeft), DesignEdgePixels(ValueId::RyoukinTop));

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
          &MainWindow::calculateRequested);
  connect(item(bar->addAction(QStringLiteral("設定(&C)")), "Settei_Menu"), &QAction::triggered,
          this, &MainWindow::settingsRequested);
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
  // Back to 現  在: the labels still hold the time at which 別時刻 was chosen
  // (or 00:00), and the calculation takes its time from them. They are set
  // first, as the next tick would set them, so the results are those of the
  // time the clock shows.
  const OptionButton* present = options_[calc::IndexOf(ValueId::JikokuOption0)];
  for (OptionButton* button : options_) {
    if (!button) continue;
    if (button == present) {
      connect(button, &QAbstractButton::clicked, this, [this] {
        updateClock();
        emit calculateRequested();
      });
    } else {
      connect(button, &QAbstractButton::clicked, this, &MainWindow::calculateRequested);
    }
  }
  FieldEdit* fileSize = fields_[calc::IndexOf(ValueId::FileSize)];
  connect(fileSize, &FieldEdit::enterPressed, this, [this, fileSize] {
    emit calculateRequested();
    fileSize->selectForEntry();
  });
  connect(fields_[calc::IndexOf(ValueId::DefTimeJi)], &FieldEdit::enterPressed, this,
          [this] { fields_[calc::IndexOf(ValueId::DefTimeFun)]->setFocus(Qt::OtherFocusReason); });
  connect(fields_[calc::IndexOf(ValueId::DefTimeFun)], &FieldEdit::enterPressed, this,
          &MainWindow::calculateRequested);
  kousokuPhoneLabel_->installEventFilter(this);
  connect(timer_, &QTimer::timeout, this, &MainWindow::updateClock);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // A click on the high-speed 電話 label: released over the label it was pressed on.
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* label = static_cast<QWidget*>(watched);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
      emit calculateRequested();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showValues(const settings::ValueStore& store) {
  for (const calc::StoredValue& value : calc::kStoredValues) {
    const std::size_t at = calc::IndexOf(value.id);
    if (FieldEdit* field = fields_[at]) {
      field->setText(FieldTextFromUtf8(store.text(value.id)));
    } else if (OptionButton* button = options_[at]) {
      button->setChecked(store.chosen(value.id));
    } else if (QLabel* label = clockLabels_[at]) {
      label->setText(FieldTextFromUtf8(store.text(value.id)));
    }
  }
}

void MainWindow::takeValues(settings::ValueStore& store) const {
  for (const calc::StoredValue& value : calc::kStoredValues) {
    const std::size_t at = calc::IndexOf(value.id);
    if (const FieldEdit* field = fields_[at]) {
      store.setText(value.id, field->text().toStdString());
    } else if (const OptionButton* button = options_[at]) {
      store.setChosen(value.id, button->isChecked());
    } else if (const QLabel* label = clockLabels_[at]) {
      store.setText(value.id, label->text().toStdString());
    }
  }
}

calc::CalcInputs MainWindow::inputsSnapshot() const {
  settings::ValueStore store;
  takeValues(store);
  return store.inputs();
}

std::array<QString, calc::kResultCount> MainWindow::resultTexts() const {
  std::array<QString, calc::kResultCount> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = results_[i]->text();
  return texts;
}

void MainWindow::showCalculation(const calc::CalcInputs& inputs, const calc::CalcOutcome& outcome) {
  for (int i = 0; i < outcome.writeCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    results_[at]->setText(QString::fromStdString(outcome.texts[at]));
  }
  if (outcome.writeCount > 0) shown_ = ShownCalculation{inputs, outcome};
  if (outcome.error) {
    const std::string_view message = calc::CalcErrorMessage(*outcome.error);
    showMessage(QString::fromUtf8(message));
  }
}

void MainWindow::showMessage(const QString& text) {
  if (!errForm_) errForm_ = new ErrForm(this);
  errForm_->showMessage(text);
}

void MainWindow::updateClock() {
  if (!options_[calc::IndexOf(ValueId::JikokuOption0)]->isChecked()) return;
  auto twoDigits = [](int value) {
    return (QStringLiteral("0") + QString::number(value)).right(2);
  };
  // One reading for both labels: read twice, a tick at 12:59:59.999 could
  // show the hour before the turn with the minute after it ("12:00").
  const QTime now = clock_();
  clockLabels_[calc::IndexOf(ValueId::TimeH)]->setText(twoDigits(now.hour()));
  clockLabels_[calc::IndexOf(ValueId::TimeM)]->setText(twoDigits(now.minute()));
}

void MainWindow::setVisible(bool visible) {
  if (visible && !isVisible()) {
    adjustSize();
    // Made already when a dialog it owns came first: its frame's place goes
    // to the native window again, with the size it is shown at.
    MoveFrameTo(*this, pos());
  }
  QMainWindow::setVisible(visible);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  emit closeRequested();
  event->accept();
}

}  // namespace zopteran::ui
