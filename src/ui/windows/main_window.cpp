#include "ui/windows/main_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <optional>
#include <utility>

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

// clang-format off
// ---- layout table -------------------------------------------------------
// Every position is in twips, relative to the frame (or the client area);
// TwipsRect turns them into pixels when the control is built.

// The controls outside the line frames, by their place in kControls.
enum Control {
  kFrame5, kFileSize, kUnitByte, kUnitKb,
  kFrame2, kPresentTime, kOtherTime, kTimeH, kHourColon, kTimeM, kDefTimeJi, kTypedColon, kDefTimeFun,
  kControlCount
};

// A control on the client area itself, outside every frame.
constexpr std::nullopt_t kOnClient = std::nullopt;

struct ControlRow {
  Name name;
  Kind kind;
  std::optional<Control> frame;  // the frame it stands in
  TwipsBox box;
  const char* caption;  // nullptr for a stored value's field or label: its design text
  Face face;
  QColor background;
  QColor text;
  int maxLength;  // fields only
  // For a screen reader: the control whose caption names this control's row
  // (a value's heading), and the unit of a value shown without one.
  std::optional<Control> namedBy = std::nullopt;
  const char* unit = nullptr;
};

// The two line frames, low-speed first, by their place in kLineFrames; both
// hold the same controls.
enum LineFrameId { kTeisokuFrame, kKousokuFrame, kLineFrameCount };

struct LineFrame {
  const char* name;
  int left;  // both frames stand at top 45 and measure 2265 × 1815
  const char* caption;
};

const std::array<LineFrame, kLineFrameCount> kLineFrames{{
    {"Frame6",   30, "低速回線"},
    {"Frame1", 2340, "高速回線"},
}};

// The controls of a line frame, by their place in kLineFrameRows.
enum LineControl {
  kJikanLabel, kJikan, kMoneyLabel, kMoney, kPhoneLabel, kPhoneFirst, kPhoneSecond,
  kLineControlCount
};

// One row per control of a line frame, with its name in the low-speed frame
// and in the high-speed frame.
struct LineFrameRow {
  std::array<Name, kLineFrameCount> names;
  Kind kind;
  TwipsBox box;
  const char* caption;
  Face face;
  QColor background;
  std::optional<LineControl> namedBy = std::nullopt;  // the label whose caption names this control
};

const std::array<LineFrameRow, kLineControlCount> kLineFrameRows{{
    {{"Label10", "Label15"},   Kind::AutoLabel, {  90,  270, 1710, 240}, "アクセス時間(分)", Face::PGothic12, kCyan},
    {{"JikanTei", "JikanKou"}, Kind::Result,    { 900,  540, 1275, 330}, "0",                Face::System,    kLightYellow, kJikanLabel},
    {{"Label11", "Label14"},   Kind::AutoLabel, {  90,  900, 1665, 240}, "トータル料金(円)", Face::PGothic12, kCyan},
    {{"MoneyTei", "MoneyKou"}, Kind::Result,    { 900, 1170, 1275, 330}, "0",                Face::System,    kLightYellow, kMoneyLabel},
    {{"Label4", "Label5"},     Kind::Label,     {  45, 1530,  510, 240}, "電話",             Face::PGothic12, kCyan},
    {{ValueId::TeisokuTelOption0, ValueId::KousokuTelOption0},
                               Kind::Option,    { 540, 1530,  825, 240}, "第一",             Face::PGothic12, kCyan,        kPhoneLabel},
    {{ValueId::TeisokuTelOption1, ValueId::KousokuTelOption1},
                               Kind::Option,    {1350, 1530,  825, 240}, "第二",             Face::PGothic12, kCyan,        kPhoneLabel},
}};

// The rest of the client area, after the line frames, in creation order,
// which is also the drawing order: the unit buttons come after Frame5 so that
// they lie in front of its lower part.
const std::array<ControlRow, kControlCount> kControls{{
    // The file size; its unit buttons belong to the window.
    {"Frame5",               Kind::Frame,      kOnClient, {  30, 1890, 2265, 1065}, "転送ﾌｧｲﾙ容量", Face::System,     kGreen,       kDefault, 0},
    {ValueId::FileSize,      Kind::Field,      kFrame5,   { 900,  270, 1230,  420}, nullptr,        Face::SystemBold, kWhite,       kDefault, 8},
    {ValueId::UnitOption1,   Kind::Option,     kOnClient, { 585, 2610,  870,  285}, "Byte",         Face::System,     kGreen,       kBlue,    0},
    {ValueId::UnitOption0,   Kind::Option,     kOnClient, {1530, 2610,  690,  285}, "KB",           Face::System,     kGreen,       kBlue,    0},
    // The time of the access.
    {"Frame2",               Kind::Frame,      kOnClient, {2340, 1890, 2265, 1065}, "ｱｸｾｽ予定時刻", Face::System,     kLightGrey,   kDefault, 0},
    {ValueId::JikokuOption0, Kind::Option,     kFrame2,   {  45,  315, 1050,  285}, "現  在",       Face::System,     kLightGrey,   kDefault, 0},
    {ValueId::JikokuOption1, Kind::Option,     kFrame2,   {  45,  675, 1050,  285}, "別時刻",       Face::System,     kLightGrey,   kDefault, 0},
    {ValueId::TimeH,         Kind::ValueLabel, kFrame2,   {1305,  225,  375,  375}, nullptr,        Face::System,     kLightYellow, kDefault, 0, kPresentTime, "時"},
    {"Label3",               Kind::AutoLabel,  kFrame2,   {1710,  270,  105,  285}, ":",            Face::System,     kLightGrey,   kBlack,   0},
    {ValueId::TimeM,         Kind::ValueLabel, kFrame2,   {1800,  225,  375,  375}, nullptr,        Face::System,     kLightYellow, kDefault, 0, kPresentTime, "分"},
    {ValueId::DefTimeJi,     Kind::Field,      kFrame2,   {1305,  600,  375,  405}, nullptr,        Face::SystemBold, kWhite,       kDefault, 2, std::nullopt, "時"},
    {"Label2",               Kind::AutoLabel,  kFrame2,   {1710,  675,  105,  285}, ":",            Face::System,     kLightGrey,   kDefault, 0},
    {ValueId::DefTimeFun,    Kind::Field,      kFrame2,   {1800,  600,  375,  405}, nullptr,        Face::SystemBold, kWhite,       kDefault, 2, std::nullopt, "分"},
}};

// clang-format on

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
constexpr std::array<std::pair<LineFrameId, LineControl>, calc::kResultCount> kResultPlaces = {{
    {kTeisokuFrame, kJikan},
    {kKousokuFrame, kJikan},
    {kTeisokuFrame, kMoney},
    {kKousokuFrame, kMoney},
}};

// A control's own colours over the window's design palette; a default text
// colour is the palette's. Most controls have their frame's colours, which
// they inherit already: a palette of their own would be one more palette
// resolved and sent to each, for the same colours.
void Colour(QWidget* widget, QPalette::ColorRole backgroundRole, const QColor& background,
            const QColor& text) {
  QPalette palette = widget->palette();
  if (text.isValid()) {
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
  }
  palette.setColor(backgroundRole, background);
  if (palette != widget->palette()) widget->setPalette(palette);
  if (widget->backgroundRole() != backgroundRole) widget->setBackgroundRole(backgroundRole);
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
  widget->setGeometry(TwipsRect(row.box));
  Colour(widget, row.kind == Kind::Field ? QPalette::Base : QPalette::Window, row.background,
         row.text);
  if (row.kind == Kind::AutoLabel) widget->adjustSize();
  return made;
}

// What a screen reader says for each control: the captions that place it, in
// the order a reader of the window meets them (frame, row, the control's own
// caption, unit). A value label names its value; plain labels are read as
// their captions.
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

// The controls as made, by their places in the tables.
struct MadeControls {
  std::array<QWidget*, kLineFrameCount> lineFrames{};
  std::array<std::array<QWidget*, kLineControlCount>, kLineFrameCount> inLineFrames{};
  std::array<QWidget*, kControlCount> controls{};
};

void NameForScreenReaders(const MadeControls& made) {
  auto lineCaption = [](std::optional<LineControl> at) {
    return at ? kLineFrameRows[*at].caption : nullptr;
  };
  auto caption = [](std::optional<Control> at) { return at ? kControls[*at].caption : nullptr; };
  for (std::size_t f = 0; f < kLineFrames.size(); ++f) {
    const LineFrame& frame = kLineFrames[f];
    NameForScreenReader(made.lineFrames[f], Kind::Frame, nullptr, nullptr, frame.caption, nullptr);
    for (std::size_t i = 0; i < kLineFrameRows.size(); ++i) {
      const LineFrameRow& row = kLineFrameRows[i];
      NameForScreenReader(made.inLineFrames[f][i], row.kind, frame.caption,
                          lineCaption(row.namedBy), row.caption, nullptr);
    }
  }
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ControlRow& row = kControls[i];
    NameForScreenReader(made.controls[i], row.kind, caption(row.frame), caption(row.namedBy),
                        row.caption, row.unit);
  }
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), clock_([] { return QTime::currentTime(); }) {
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
  MarkPlainWindow(this);

  // The window as large as the client area and the menu bar over it
  // (buildMenu), no larger.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  auto* client = new QWidget(this);
  client_ = client;
  client->setObjectName(QStringLiteral("client"));
  client->setFixedSize(TwipsSize(kClientWidth, kClientHeight));
  // The client area in the design's colours, whatever the desktop's theme;
  // the menu bar, the window's own, keeps the desktop's menu colours as
  // every menu bar on the desktop does.
  UseDesignPalette(client, kLightYellow);
  layout->addWidget(client);

  auto* style = new WindowStyle;
  style->setParent(this);
  MadeControls made;
  auto add = [&](const ControlRow& row, QWidget* parent) {
    const Made control = Create(row, parent);
    if (row.kind == Kind::Option || row.kind == Kind::Frame) control.widget->setStyle(style);
    if (row.name.isValue) {
      const std::size_t at = calc::IndexOf(row.name.id);
      fields_[at] = control.field;
      options_[at] = control.option;
      clockLabels_[at] = control.label;
    }
    return control.widget;
  };
  for (std::size_t f = 0; f < kLineFrames.size(); ++f) {
    const LineFrame& frame = kLineFrames[f];
    QWidget* box = add({frame.name,
                        Kind::Frame,
                        kOnClient,
                        {frame.left, 45, 2265, 1815},
                        frame.caption,
                        Face::PGothic12,
                        kCyan,
                        kDefault,
                        0},
                       client);
    made.lineFrames[f] = box;
    for (std::size_t i = 0; i < kLineFrameRows.size(); ++i) {
      const LineFrameRow& row = kLineFrameRows[i];
      made.inLineFrames[f][i] = add({row.names[f], row.kind, kOnClient, row.box, row.caption,
                                     row.face, row.background, kDefault, 0},
                                    box);
    }
  }
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ControlRow& row = kControls[i];
    made.controls[i] = add(row, row.frame ? made.controls[*row.frame] : client);
  }
  NameForScreenReaders(made);
  for (std::size_t i = 0; i < kResultPlaces.size(); ++i) {
    const auto [frame, control] = kResultPlaces[i];
    results_[i] = static_cast<ResultLabel*>(made.inLineFrames[frame][control]);
  }
  kousokuPhoneLabel_ = static_cast<QLabel*>(made.inLineFrames[kKousokuFrame][kPhoneLabel]);

  for (const calc::StoredValue& value : calc::kStoredValues) {
    if (value.kind != calc::ValueKind::Option || !value.chosen) continue;
    OptionButton* first = options_[calc::IndexOf(value.id)];
    OptionButton* second = options_[calc::IndexOf(calc::PartnerOf(value.id))];
    OptionButton::Pair(first, second);
    (value.designChosen() ? first : second)->setChecked(true);
  }

  QWidget* previous = nullptr;
  for (const ValueId id : kTabOrder) {
    const std::size_t at = calc::IndexOf(id);
    QWidget* widget = fields_[at] ? static_cast<QWidget*>(fields_[at]) : options_[at];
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

  move(DesignEdgePixels(ValueId::RyoukinLeft), DesignEdgePixels(ValueId::RyoukinTop));

  timer_ = new QTimer(this);
  timer_->setObjectName(QStringLiteral("Timer1"));
  timer_->setInterval(1000);
  timer_->start();
}

void MainWindow::buildMenu() {
  // Made after the client area, as the window's last child: a screen
  // reader meets the controls before the menu bar.
  auto* bar = new QMenuBar(this);
  menuBar_ = bar;
  layout()->setMenuBar(bar);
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
  return QWidget::eventFilter(watched, event);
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
  QWidget::setVisible(visible);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  emit closeRequested();
  event->accept();
}

}  // namespace zopteran::ui
