#include "ui/windows/settei_window.h"

#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>

#include "ui/controls/fitting_face.h"
#include "ui/controls/frame_caption_style.h"
#include "ui/controls/spoken_caption.h"
#include "ui/look/design_palette.h"
#include "ui/look/fonts.h"
#include "ui/look/no_icon.h"
#include "ui/look/twips.h"
#include "ui/windows/help_topics.h"
#include "ui/windows/keep_clear.h"
#include "ui/windows/stored_text.h"
#include "ui/windows/window_edges.h"

namespace zopteran::ui {

namespace {

using calc::RowOf;
using calc::ValueId;

// clang-format off
// ---- layout table -------------------------------------------------------
// Every position is in twips, relative to the frame (or the window for the
// buttons); TwipsRect turns them into pixels when the control is built.

enum class Ink { WindowText, Blue };
enum class Sizing { Fixed, Auto, Wrap };  // Wrap: breaks at the blanks

enum Frame { kFrame5, kFrame1, kFrame6, kFrame7, kFrameCount };

struct FrameRow {
  const char* name;
  const char* caption;
  TwipsBox box;
  bool grey;  // grey 128,128,128; otherwise the toolkit's default background
};

constexpr std::array<FrameRow, kFrameCount> kFrames{{
    {"Frame5", "ホスト設定(低速回線)", {48, 48, 6900, 1365}, false},
    {"Frame1", "ホスト設定(高速回線)", {48, 1440, 6900, 1365}, false},
    {"Frame6", "電話料金設定", {48, 2832, 4785, 2040}, true},
    {"Frame7", "ホスト設定(共通)", {4860, 2835, 2085, 1455}, true},
}};

// The labels that name a field for a screen reader, in reading order (row,
// column, unit): places in the label table of the field's frame, -1 for none.
struct Captions {
  int first = -1, second = -1, third = -1;
};

struct FieldRow {
  ValueId id;  // the key is the objectName, the design text the field's first text
  Frame frame;
  TwipsBox box;
  int maxLength;  // also the length selected when the field gains the focus
  Face face;
  bool inputMethod;
  Captions captions;
};

// In tab order, places 0 to 28. The captions are places in kHostLabels (both
// host frames), kPhoneLabels (電話料金設定) or kCommonLabels (ホスト設定(共通)).
constexpr std::array<FieldRow, SetteiWindow::kFieldCount> kFields{{
    {ValueId::TeisokuHirumaRyoukin,    kFrame5, {1632,  288,  670,  408}, 3, Face::System,     false, {0, 1}},
    {ValueId::TeisokuYakanRyoukin,     kFrame5, {3888,  288,  670,  408}, 3, Face::System,     false, {2, 3}},
    {ValueId::HostKijyunByou_Tei,      kFrame5, {6144,  288,  670,  408}, 3, Face::System,     true, {4}},
    {ValueId::TeisokuOverHead,         kFrame5, {1632,  816,  670,  408}, 3, Face::SystemBold, false, {5, 6}},
    {ValueId::TeisokuTensouSokudo,     kFrame5, {3888,  816,  670,  408}, 4, Face::SystemBold, false, {7}},
    {ValueId::KousokuHirumaRyoukin,    kFrame1, {1632,  288,  670,  408}, 3, Face::System,     false, {0, 1}},
    {ValueId::KousokuYakanRyoukin,     kFrame1, {3888,  288,  670,  408}, 3, Face::System,     false, {2, 3}},
    {ValueId::HostKijyunByou_Kou,      kFrame1, {6144,  252,  670,  408}, 3, Face::System,     true, {4}},
    {ValueId::KousokuOverHead,         kFrame1, {1632,  816,  670,  408}, 3, Face::SystemBold, false, {5, 6}},
    {ValueId::KousokuTensouSokudo,     kFrame1, {3888,  816,  670,  408}, 4, Face::SystemBold, false, {7}},
    {ValueId::DenwaHirumaDai1,         kFrame6, { 540,  540,  555,  405}, 3, Face::SystemBold, false, {2, 0, 5}},
    {ValueId::DenwaHirumaDai2,         kFrame6, {1125,  540,  555,  405}, 3, Face::SystemBold, false, {2, 1, 5}},
    {ValueId::DenwaKijyunRyoukin,      kFrame6, {3915,  540,  510,  405}, 4, Face::System,     false, {8}},
    {ValueId::DenwaYakanDai1,          kFrame6, { 540, 1035,  555,  420}, 3, Face::SystemBold, false, {3, 0, 6}},
    {ValueId::DenwaYakanDai2,          kFrame6, {1125, 1035,  555,  420}, 3, Face::SystemBold, false, {3, 1, 6}},
    {ValueId::DenwaYakanKaishiJi,      kFrame6, {1980, 1035,  375,  420}, 2, Face::System,     false, {3, 9}},
    {ValueId::DenwaYakanKaishiFun,     kFrame6, {2610, 1035,  375,  420}, 2, Face::System,     false, {3, 10}},
    {ValueId::DenwaYakanSyuuryouJi,    kFrame6, {3465, 1035,  375,  420}, 2, Face::System,     false, {3, 11, 12}},
    {ValueId::DenwaYakanSyuuryouFun,   kFrame6, {4050, 1035,  375,  420}, 2, Face::System,     false, {3, 11, 13}},
    {ValueId::DenwaShinyaDai1,         kFrame6, { 540, 1530,  555,  405}, 3, Face::SystemBold, false, {4, 0, 7}},
    {ValueId::DenwaShinyaDai2,         kFrame6, {1125, 1530,  555,  405}, 3, Face::SystemBold, false, {4, 1, 7}},
    {ValueId::DenwaShinyaKaishiJi,     kFrame6, {1980, 1530,  375,  405}, 2, Face::System,     false, {4, 14}},
    {ValueId::DenwaShinyaKaishiFun,    kFrame6, {2604, 1536,  375,  405}, 2, Face::System,     false, {4, 15}},
    {ValueId::DenwaShinyaSyuuryouJi,   kFrame6, {3465, 1530,  375,  405}, 2, Face::System,     false, {4, 16, 17}},
    {ValueId::DenwaShinyaSyuuryouFun,  kFrame6, {4050, 1530,  375,  405}, 2, Face::System,     false, {4, 16, 18}},
    {ValueId::HostYakanKaishiJi,       kFrame7, { 390,  585,  372,  408}, 2, Face::System,     false, {0, 1}},
    {ValueId::HostYakanKaishiFun,      kFrame7, {1020,  564,  372,  408}, 2, Face::System,     false, {0, 2}},
    {ValueId::HostYakanSyuuryouJi,     kFrame7, { 756, 1008,  372,  408}, 2, Face::System,     false, {0, 3, 4}},
    {ValueId::HostYakanSyuuryouFun,    kFrame7, {1380, 1008,  372,  408}, 2, Face::System,     false, {0, 3, 5}},
}};

struct LabelRow {
  const char* caption;
  TwipsBox box;
  Face face = Face::PGothic9;
  Ink ink = Ink::WindowText;
  Qt::Alignment align = Qt::AlignLeft;
  Sizing sizing = Sizing::Fixed;
};

// The two host frames carry the same labels; where they differ the row gives
// the low-speed frame (Frame5) first and the high-speed frame (Frame1) after.
struct HostLabelRow {
  LabelRow teisoku;
  LabelRow kousoku;
};

// A label in the frames' usual face, ＭＳ Ｐゴシック 9, left-aligned.
constexpr LabelRow PGothic9(const char* caption, TwipsBox box, Ink ink = Ink::WindowText,
                        Sizing sizing = Sizing::Fixed) {
  return {caption, box, Face::PGothic9, ink, Qt::AlignLeft, sizing};
}

constexpr std::array<HostLabelRow, 8> kHostLabels{{
    {PGothic9("昼         間", {144, 288, 1464, 252}), PGothic9("昼         間", {144, 288, 1464, 252})},
    {PGothic9("基本料金(円)", {144, 528, 1464, 252}), PGothic9("基本料金(円)", {144, 528, 1464, 252})},
    {PGothic9("夜         間", {2400, 288, 1464, 252}), PGothic9("夜         間", {2400, 288, 1464, 252})},
    {PGothic9("基本料金(円)", {2400, 528, 1464, 252}), PGothic9("基本料金(円)", {2400, 528, 1464, 252})},
    {{"基準時間(秒)", {4644, 288, 1464, 408}, Face::PGothic9},
     {"基準時間(秒)", {4644, 252, 1464, 408}, Face::System}},
    {PGothic9("オーバー", {144, 768, 1464, 252}, Ink::Blue),
     PGothic9("オーバー", {135, 765, 1470, 255}, Ink::Blue)},
    {PGothic9("  ヘッド (秒)", {144, 1008, 1464, 300}, Ink::Blue),
     PGothic9("  ヘッド (秒)", {150, 1035, 1470, 285}, Ink::Blue)},
    {PGothic9("転送速度        (Byte/sec)", {2400, 768, 1464, 540}, Ink::Blue, Sizing::Wrap),
     PGothic9("転送速度        (Byte/sec)", {2400, 768, 1464, 540}, Ink::Blue, Sizing::Wrap)},
}};

constexpr Qt::Alignment kCentred = Qt::AlignHCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight;

// 電話料金設定: three rows 昼間, 夜間, 深夜 under the class columns 第一, 第二.
constexpr std::array<LabelRow, 19> kPhoneLabels{{
    {"第一", {540, 288, 492, 252}, Face::PGothic9, Ink::WindowText, kCentred},
    {"第二", {1116, 288, 492, 252}, Face::PGothic9, Ink::WindowText, kCentred},
    PGothic9("昼間", {90, 675, 465, 285}, Ink::Blue, Sizing::Auto),
    PGothic9("夜間", {90, 1170, 465, 285}, Ink::Blue, Sizing::Auto),
    PGothic9("深夜", {90, 1665, 465, 240}, Ink::Blue, Sizing::Auto),
    {"秒", {1680, 624, 204, 252}, Face::PGothic9, Ink::WindowText, kRight},
    {"秒", {1680, 1104, 204, 252}, Face::PGothic9, Ink::WindowText, kRight},
    {"秒", {1680, 1584, 204, 252}, Face::PGothic9, Ink::WindowText, kRight},
    PGothic9("基準料金(円)", {2064, 636, 1416, 288}),
    PGothic9("時", {2352, 1116, 240, 276}, Ink::WindowText, Sizing::Auto),
    PGothic9("分", {2976, 1116, 240, 276}, Ink::WindowText, Sizing::Auto),
    PGothic9("～", {3216, 1140, 240, 276}, Ink::WindowText, Sizing::Auto),
    PGothic9("時", {3840, 1140, 240, 276}, Ink::WindowText, Sizing::Auto),
    PGothic9("分", {4464, 1140, 240, 276}, Ink::WindowText, Sizing::Auto),
    PGothic9("時", {2352, 1632, 240, 276}, Ink::WindowText, Sizing::Auto),
    PGothic9("分", {2976, 1632, 240, 276}, Ink::WindowText, Sizing::Auto),
    PGothic9("～", {3216, 1632, 240, 276}, Ink::WindowText, Sizing::Auto),
    PGothic9("時", {3840, 1572, 240, 276}, Ink::WindowText, Sizing::Auto),
    PGothic9("分", {4476, 1620, 240, 276}, Ink::WindowText, Sizing::Auto),
}};

// Plain single-line boxes around the rows of 電話料金設定.
constexpr std::array<TwipsBox, 4> kPhoneRectangles{{
    {45, 495, 1950, 510},   // row 1, class columns
    {1980, 495, 2760, 510}, // row 1, unit charge
    {45, 990, 4695, 510},   // row 2
    {45, 1485, 4695, 510},  // row 3
}};

// ホスト設定(共通): the host night-rate window.
constexpr std::array<LabelRow, 6> kCommonLabels{{
    PGothic9("夜間料金適応時間帯", {30, 285, 1620, 180}, Ink::WindowText, Sizing::Auto),
    PGothic9("時", {765, 600, 180, 180}, Ink::WindowText, Sizing::Auto),
    PGothic9("分", {1380, 600, 180, 180}, Ink::WindowText, Sizing::Auto),
    PGothic9("～", {480, 1050, 180, 180}, Ink::WindowText, Sizing::Auto),
    PGothic9("時", {1125, 1050, 180, 180}, Ink::WindowText, Sizing::Auto),
    PGothic9("分", {1740, 1050, 180, 180}, Ink::WindowText, Sizing::Auto),
}};

struct ButtonRow {
  const char* name;
  const char* caption;
  TwipsBox box;  // on the window itself
};

// In tab order, places 29 to 31.
constexpr std::array<ButtonRow, 3> kButtons{{
    {"Help_", "？", {4860, 4365, 465, 465}},
    {"modoru", "中止", {5400, 4365, 735, 465}},
    {"kakikomi", "記憶", {6210, 4365, 735, 465}},
}};

constexpr int kClientWidth = 6975;
constexpr int kClientHeight = 4890;

// A fixed tool window: a narrow title bar to move it by, and no boxes at
// all, so 記憶 and 中止 are the only ways out.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// clang-format on

// ---- building helpers -----------------------------------------------------

// The boxes were measured for the original faces; a substitute face that
// runs wider gets a smaller size rather than losing the end of its caption.
void ShrinkToFit(QLabel* label) {
  constexpr double kSmallest = 6.0;
  const QFont face = label->font();
  label->setFont(LargestFittingFace(face, face.pointSizeF(), kSmallest, [label](const QFont& font) {
                   return QFontMetrics(font).horizontalAdvance(label->text()) <=
                          label->contentsRect().width();
                 }).font);
}

QLabel* MakeLabel(const LabelRow& row, QWidget* parent, std::vector<SizedLabel>& toSize) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(QString::fromUtf8(row.caption));
  label->setFont(FontOf(row.face));
  label->setAlignment(row.align | Qt::AlignTop);
  FillWith(label, kGrey);
  if (row.ink == Ink::Blue) SetColours(label, {{QPalette::WindowText, kBlue}});
  label->setWordWrap(row.sizing == Sizing::Wrap);
  label->setGeometry(TwipsRect(row.box));
  if (row.sizing != Sizing::Wrap) toSize.push_back({label, row.sizing == Sizing::Auto});
  return label;
}

// A screen reader names a field by its frame's caption, then by the labels
// that name it in its frame.
const char* CaptionIn(Frame frame, int place) {
  const auto at = static_cast<std::size_t>(place);
  switch (frame) {
    case kFrame5:
      return kHostLabels[at].teisoku.caption;
    case kFrame1:
      return kHostLabels[at].kousoku.caption;
    case kFrame6:
      return kPhoneLabels[at].caption;
    case kFrame7:
      return kCommonLabels[at].caption;
    case kFrameCount:
      break;
  }
  return nullptr;
}

constexpr bool CaptionsInTheirTables() {
  for (const FieldRow& row : kFields) {
    const std::size_t size = row.frame == kFrame6   ? kPhoneLabels.size()
                             : row.frame == kFrame7 ? kCommonLabels.size()
                                                    : kHostLabels.size();
    for (int place : {row.captions.first, row.captions.second, row.captions.third}) {
      if (place >= static_cast<int>(size)) return false;
    }
  }
  return true;
}
static_assert(CaptionsInTheirTables());

QString FieldName(const FieldRow& row) {
  QStringList captions{QString::fromUtf8(kFrames[row.frame].caption)};
  for (int place : {row.captions.first, row.captions.second, row.captions.third}) {
    if (place >= 0) captions << QString::fromUtf8(CaptionIn(row.frame, place));
  }
  return SpokenName(captions);
}

// Frames by their captions (whatever draws them), fields by the captions
// that place them.
void NameForScreenReaders(const std::array<QGroupBox*, kFrameCount>& frames,
                          const std::array<FieldEdit*, SetteiWindow::kFieldCount>& fields) {
  for (std::size_t i = 0; i < kFrames.size(); ++i) {
    frames[i]->setAccessibleName(SpokenCaption(QString::fromUtf8(kFrames[i].caption)));
  }
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    fields[i]->setAccessibleName(FieldName(kFields[i]));
  }
}

}  // namespace

// ---- the window -------------------------------------------------------------

// Sizing a caption means laying it out in its face, which waits for the
// first showing: a window made and never shown (as in the layout tests) pays
// nothing for it, and the polish would come too early (showing the main
// window polishes this window as its child).
bool SetteiWindow::event(QEvent* event) {
  if (event->type() == QEvent::Show && !toSize_.empty()) {
    for (const SizedLabel& sized : toSize_) {
      if (sized.toCaption) {
        sized.label->adjustSize();
      } else {
        ShrinkToFit(sized.label);
      }
    }
    toSize_.clear();
  }
  return ButtonOnlyDialog::event(event);
}

SetteiWindow::SetteiWindow(QWidget* parent) : ButtonOnlyDialog(parent, kWindowFlags) {
  build();
  wire();
}

void SetteiWindow::build() {
  setObjectName(QStringLiteral("Settei"));
  setWindowTitle(QStringLiteral("ゾプテラン の設定"));
  setFont(SystemFont());
  // A dialog of the old platform showed no icon in its title bar.
  setWindowIcon(NoIcon());
  // The design's colours whatever the desktop's theme; the window-text
  // colour the design names is the classic scheme's black, which reads on
  // the grey and on the white fields alike.
  UseDesignPalette(this, kGrey);
  setFixedSize(designSize());
  move(DesignEdgePixels(ValueId::SetteiLeft), DesignEdgePixels(ValueId::SetteiTop));

  auto* frameStyle = new FrameCaptionStyle;
  frameStyle->setParent(this);
  std::array<QGroupBox*, kFrameCount> frames{};
  for (std::size_t i = 0; i < kFrames.size(); ++i) {
    const FrameRow& row = kFrames[i];
    // Font before title: a title is measured as soon as it is set.
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QString::fromUtf8(row.name));
    frame->setFont(PGothicFont(9));
    frame->setTitle(QString::fromUtf8(row.caption));
    frame->setGeometry(TwipsRect(row.box));
    FillWith(frame, row.grey ? kGrey : classic::kFace);
    frame->setStyle(frameStyle);
    frames[i] = frame;
  }

  // Labels first, then the unfilled rectangles, whose lines would otherwise
  // be hidden under the column headings, then the fields above both.
  for (const HostLabelRow& row : kHostLabels) {
    MakeLabel(row.teisoku, frames[kFrame5], toSize_);
    MakeLabel(row.kousoku, frames[kFrame1], toSize_);
  }
  for (const LabelRow& row : kPhoneLabels) MakeLabel(row, frames[kFrame6], toSize_);
  for (const LabelRow& row : kCommonLabels) MakeLabel(row, frames[kFrame7], toSize_);
  for (const TwipsBox& box : kPhoneRectangles) {
    auto* rectangle = new QFrame(frames[kFrame6]);
    rectangle->setFrameStyle(QFrame::Box | QFrame::Plain);
    rectangle->setLineWidth(1);
    rectangle->setGeometry(TwipsRect(box));
    rectangle->setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  QWidget* previous = nullptr;
  auto chain = [&previous](QWidget* next) {
    if (previous) setTabOrder(previous, next);
    previous = next;
    next->setProperty(kHelpContextProperty, kHelpSettings);
  };
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const FieldRow& row = kFields[i];
    const calc::StoredValue& value = RowOf(row.id);
    auto* edit = new FieldEdit(QString::fromUtf8(value.key), row.maxLength, row.inputMethod,
                               frames[row.frame]);
    edit->setFont(FontOf(row.face));  // before the text, which is laid out as it is set
    edit->setText(QString::fromUtf8(value.designText));
    SetColours(edit, {{QPalette::Base, QColor(Qt::white)}});
    edit->setGeometry(TwipsRect(row.box));
    fields_[i] = edit;
    chain(edit);
  }

  std::array<QPushButton*, kButtons.size()> buttons{};
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    auto* button = new QPushButton(QString::fromUtf8(kButtons[i].caption), this);
    button->setObjectName(QString::fromUtf8(kButtons[i].name));
    button->setFont(SystemFont(true));
    button->setGeometry(TwipsRect(kButtons[i].box));
    // In a dialog every push button is auto-default: with the focus on it,
    // Enter presses it rather than the default button.
    button->setAutoDefault(true);
    buttons[i] = button;
    chain(button);
  }
  help_ = buttons[0];
  modoru_ = buttons[1];
  kakikomi_ = buttons[2];
  kakikomi_->setDefault(true);
  // The help opened from here leaves the way out in sight.
  MarkKeepClear(*modoru_);
  MarkKeepClear(*kakikomi_);

  NameForScreenReaders(frames, fields_);
  fields_[0]->setFocus();
}

void SetteiWindow::wire() {
  for (FieldEdit* edit : fields_) {
    connect(edit, &FieldEdit::enterPressed, this, &SetteiWindow::keepRequested);
  }
  connect(kakikomi_, &QPushButton::clicked, this, &SetteiWindow::keepRequested);
  connect(modoru_, &QPushButton::clicked, this, &SetteiWindow::discardRequested);
  connect(help_, &QPushButton::clicked, this, [this]() { emit helpRequested(kHelpContents); });
}

void SetteiWindow::showValues(const settings::ValueStore& store) {
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    fields_[i]->setText(FieldTextFromUtf8(store.text(kFields[i].id)));
  }
}

void SetteiWindow::takeValues(settings::ValueStore& store) const {
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    store.setText(kFields[i].id, fields_[i]->text().toStdString());
  }
}

FieldEdit* SetteiWindow::field(ValueId id) const {
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (kFields[i].id == id) return fields_[i];
  }
  return nullptr;
}

FieldEdit* SetteiWindow::field(std::string_view key) const {
  const calc::StoredValue* value = calc::FindStoredValue(calc::ValueWindow::Settei, key);
  return value && value->kind == calc::ValueKind::Text ? field(value->id) : nullptr;
}

QSize SetteiWindow::designSize() {
  return TwipsSize(kClientWidth, kClientHeight);
}

}  // namespace zopteran::ui
