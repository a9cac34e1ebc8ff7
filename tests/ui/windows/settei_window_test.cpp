#include "ui/windows/settei_window.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ipa_fonts.h"
#include "qt_print.h"
#include "row_name.h"
#include "settings/value_store.h"
#include "ui_fixture.h"

namespace zopteran::ui {
namespace {

using calc::TariffSettings;
using testing::AnswerNextModal;
using testing::UiTest;

// ---- the window, with an owner that records what the window asks for -------
// and then hides it, as the program does once it has kept or dropped the edits.

class SetteiWindowTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    QObject::connect(&window_, &SetteiWindow::keepRequested, [this] {
      calls_.push_back("keep " + text("TeisokuHirumaRyoukin"));
      window_.done(QDialog::Accepted);
    });
    QObject::connect(&window_, &SetteiWindow::discardRequested, [this] {
      calls_.push_back("discard " + text("TeisokuHirumaRyoukin"));
      window_.done(QDialog::Rejected);
    });
  }

  // The tariffs as the fields hand them to a store.
  TariffSettings tariffs() const {
    settings::ValueStore store;
    window_.takeValues(store);
    return store.tariffs();
  }

  void showActive() {
    window_.show();
    QApplication::setActiveWindow(&window_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  std::string text(const char* key) const { return window_.field(key)->text().toStdString(); }

  template <typename T>
  T* child(const char* name) const {
    return window_.findChild<T*>(QString::fromUtf8(name));
  }

  static void press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the focus";
    QTest::keyClick(focus, key);
  }

  SetteiWindow window_;
  std::vector<std::string> calls_;
};

// ---- the 29 fields ------------------------------------------------------------

struct FieldCase {
  const char* key;
  std::string TariffSettings::*member;
  const char* frame;
  QRect pixels;  // twips / 15
  const char* initial;
  int maxLength;
  bool bold;
  bool inputMethod;
};

void PrintTo(const FieldCase& c, std::ostream* os) {
  *os << c.key;
}

class SetteiFieldTest : public SetteiWindowTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(SetteiFieldTest, IsBuiltAsLaidOut) {
  const FieldCase& c = GetParam();
  FieldEdit* edit = window_.field(c.key);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit, child<FieldEdit>(c.key));
  EXPECT_EQ(edit->parentWidget()->objectName(), c.frame);
  EXPECT_EQ(edit->geometry(), c.pixels);
  EXPECT_EQ(edit->text().toStdString(), c.initial);
  EXPECT_EQ(edit->maxTypedLength(), c.maxLength);
  EXPECT_EQ(edit->selectionLength(), c.maxLength);
  EXPECT_TRUE(edit->alignment().testFlag(Qt::AlignRight));
  EXPECT_DOUBLE_EQ(edit->font().pointSizeF(), 13.5);
  EXPECT_EQ(edit->font().bold(), c.bold);
  EXPECT_EQ(edit->inputMethodQuery(Qt::ImEnabled).toBool(), c.inputMethod);
  EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(edit->property("helpContext").toInt(), 10000);
  EXPECT_EQ(tariffs().*c.member, c.initial);
  if (!testing::HaveIpaFonts()) GTEST_SKIP() << testing::kNoIpaFonts;
  EXPECT_EQ(edit->font().family(), testing::kSystemFamily);
}

TEST_P(SetteiFieldTest, TypingReplacesTheSelectedTextUpToTheMaximumLength) {
  const FieldCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(showActive());
  FieldEdit* edit = window_.field(c.key);
  edit->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->selectionStart(), 0);
  EXPECT_EQ(edit->selectedText().toStdString(), c.initial);

  QTest::keyClicks(edit, QStringLiteral("9x9y9"));
  const std::string typed = std::string("9x9y9").substr(0, static_cast<std::size_t>(c.maxLength));
  EXPECT_EQ(edit->text().toStdString(), typed);
  EXPECT_EQ(tariffs().*c.member, typed);
  EXPECT_TRUE(calls_.empty());
}

TEST_P(SetteiFieldTest, EnterAsksToKeepTheEdits) {
  const FieldCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(showActive());
  window_.field(c.key)->setFocus(Qt::TabFocusReason);
  window_.field("TeisokuHirumaRyoukin")->setText(QStringLiteral("12"));
  press(Qt::Key_Return);
  EXPECT_EQ(calls_, std::vector<std::string>{"keep 12"});
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(text(c.key), c.key == std::string("TeisokuHirumaRyoukin") ? "12" : c.initial);
}

#define FIELD(key) #key, &TariffSettings::key
// clang-format off
const FieldCase kFieldCases[] = {
    {FIELD(TeisokuHirumaRyoukin),   "Frame5", {109, 19, 45, 27}, "10",  3, false, false},
    {FIELD(TeisokuYakanRyoukin),    "Frame5", {259, 19, 45, 27}, "8",   3, false, false},
    {FIELD(HostKijyunByou_Tei),     "Frame5", {410, 19, 45, 27}, "60",  3, false, true},
    {FIELD(TeisokuOverHead),        "Frame5", {109, 54, 45, 27}, "55",  3, true,  false},
    {FIELD(TeisokuTensouSokudo),    "Frame5", {259, 54, 45, 27}, "210", 4, true,  false},
    {FIELD(KousokuHirumaRyoukin),   "Frame1", {109, 19, 45, 27}, "25",  3, false, false},
    {FIELD(KousokuYakanRyoukin),    "Frame1", {259, 19, 45, 27}, "20",  3, false, false},
    {FIELD(HostKijyunByou_Kou),     "Frame1", {410, 17, 45, 27}, "60",  3, false, true},
    {FIELD(KousokuOverHead),        "Frame1", {109, 54, 45, 27}, "30",  3, true,  false},
    {FIELD(KousokuTensouSokudo),    "Frame1", {259, 54, 45, 27}, "760", 4, true,  false},
    {FIELD(DenwaHirumaDai1),        "Frame6", {36,  36, 37, 27}, "180", 3, true,  false},
    {FIELD(DenwaHirumaDai2),        "Frame6", {75,  36, 37, 27}, "90",  3, true,  false},
    {FIELD(DenwaKijyunRyoukin),     "Frame6", {261, 36, 34, 27}, "10",  4, false, false},
    {FIELD(DenwaYakanDai1),         "Frame6", {36,  69, 37, 28}, "180", 3, true,  false},
    {FIELD(DenwaYakanDai2),         "Frame6", {75,  69, 37, 28}, "90",  3, true,  false},
    {FIELD(DenwaYakanKaishiJi),     "Frame6", {132, 69, 25, 28}, "19",  2, false, false},
    {FIELD(DenwaYakanKaishiFun),    "Frame6", {174, 69, 25, 28}, "00",  2, false, false},
    {FIELD(DenwaYakanSyuuryouJi),   "Frame6", {231, 69, 25, 28}, "23",  2, false, false},
    {FIELD(DenwaYakanSyuuryouFun),  "Frame6", {270, 69, 25, 28}, "00",  2, false, false},
    {FIELD(DenwaShinyaDai1),        "Frame6", {36,  102, 37, 27}, "240", 3, true,  false},
    {FIELD(DenwaShinyaDai2),        "Frame6", {75,  102, 37, 27}, "120", 3, true,  false},
    {FIELD(DenwaShinyaKaishiJi),    "Frame6", {132, 102, 25, 27}, "23",  2, false, false},
    {FIELD(DenwaShinyaKaishiFun),   "Frame6", {174, 102, 25, 27}, "00",  2, false, false},
    {FIELD(DenwaShinyaSyuuryouJi),  "Frame6", {231, 102, 25, 27}, "08",  2, false, false},
    {FIELD(DenwaShinyaSyuuryouFun), "Frame6", {270, 102, 25, 27}, "00",  2, false, false},
    {FIELD(HostYakanKaishiJi),      "Frame7", {26,  39, 25, 27}, "03",  2, false, false},
    {FIELD(HostYakanKaishiFun),     "Frame7", {68,  38, 25, 27}, "00",  2, false, false},
    {FIELD(HostYakanSyuuryouJi),    "Frame7", {50,  67, 25, 27}, "12",  2, false, false},
    {FIELD(HostYakanSyuuryouFun),   "Frame7", {92,  67, 25, 27}, "00",  2, false, false},
};
// clang-format on
#undef FIELD

INSTANTIATE_TEST_SUITE_P(AllFields, SetteiFieldTest, ::testing::ValuesIn(kFieldCases),
                         [](const auto& row) { return std::string(row.param.key); });

TEST_F(SetteiWindowTest, UnknownKeysHaveNoField) {
  EXPECT_EQ(window_.field("Top"), nullptr);
  EXPECT_EQ(window_.field("kakikomi"), nullptr);
  EXPECT_EQ(window_.field("FileSize"), nullptr);
  EXPECT_EQ(window_.field(""), nullptr);
}

TEST_F(SetteiWindowTest, SnapshotHoldsEveryFieldUnderItsOwnName) {
  int mark = 10;  // two characters fit every field
  for (const FieldCase& c : kFieldCases) window_.field(c.key)->setText(QString::number(mark++));
  const TariffSettings snapshot = tariffs();
  mark = 10;
  for (const FieldCase& c : kFieldCases) {
    EXPECT_EQ(snapshot.*c.member, std::to_string(mark++)) << c.key;
  }
}

// ---- the window itself ------------------------------------------------------

TEST_F(SetteiWindowTest, IsAFixedToolWindowWithoutBoxes) {
  EXPECT_EQ(window_.objectName(), "Settei");
  EXPECT_EQ(window_.windowTitle(), "ゾプテラン の設定");
  EXPECT_EQ(window_.minimumSize(), QSize(465, 326));
  EXPECT_EQ(window_.maximumSize(), QSize(465, 326));
  EXPECT_EQ(window_.pos(), QPoint(4, 20));
  const Qt::WindowFlags flags = window_.windowFlags();
  EXPECT_EQ(window_.windowType(), Qt::Tool);
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  for (Qt::WindowType box :
       {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
        Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint}) {
    EXPECT_FALSE(flags.testFlag(box)) << box;
  }
  EXPECT_EQ(window_.palette().color(QPalette::Window), QColor(128, 128, 128));
  EXPECT_TRUE(window_.autoFillBackground());
  EXPECT_DOUBLE_EQ(window_.font().pointSizeF(), 13.5);
  EXPECT_FALSE(window_.isVisible());
  if (!testing::HaveIpaFonts()) GTEST_SKIP() << testing::kNoIpaFonts;
  EXPECT_EQ(window_.font().family(), testing::kSystemFamily);
}

TEST_F(SetteiWindowTest, ShownOverItsOwnerItStaysAtItsOwnPosition) {
  QWidget owner;
  owner.setGeometry(300, 300, 200, 100);
  owner.show();
  auto* window = new SetteiWindow(&owner);  // owned and deleted by `owner`
  window->show();
  EXPECT_EQ(window->pos(), QPoint(4, 20));
  EXPECT_TRUE(window->isWindow());
}

TEST_F(SetteiWindowTest, FirstShowingFocusesTheFirstFieldWithItsTextSelected) {
  ASSERT_NO_FATAL_FAILURE(showActive());
  ASSERT_EQ(QApplication::focusWidget(), window_.field("TeisokuHirumaRyoukin"));
  EXPECT_EQ(window_.field("TeisokuHirumaRyoukin")->selectedText(), "10");
}

TEST_F(SetteiWindowTest, TabWalksTheFieldsThenTheButtonsAndWrapsAround) {
  ASSERT_NO_FATAL_FAILURE(showActive());
  std::vector<std::string> expected;
  for (const FieldCase& c : kFieldCases) expected.emplace_back(c.key);
  for (const char* name : {"Help_", "modoru", "kakikomi", "TeisokuHirumaRyoukin"}) {
    expected.emplace_back(name);
  }
  std::vector<std::string> visited{QApplication::focusWidget()->objectName().toStdString()};
  for (std::size_t i = 1; i < expected.size(); ++i) {
    press(Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  EXPECT_EQ(visited, expected);
}

// ---- frames, labels, rectangles, buttons ----------------------------------

struct FrameCase {
  const char* name;
  const char* caption;
  QRect pixels;
  bool grey;
  std::vector<std::string> captions;  // its labels, in any order
  std::vector<std::string> blue;      // those of them written in blue
};

using zopteran::testing::PrintTo;

class SetteiFrameTest : public SetteiWindowTest, public ::testing::WithParamInterface<FrameCase> {
 protected:
  static std::vector<std::string> Sorted(std::vector<std::string> list) {
    std::sort(list.begin(), list.end());
    return list;
  }
};

TEST_P(SetteiFrameTest, CarriesItsCaptionAndLabels) {
  const FrameCase& c = GetParam();
  auto* frame = child<QGroupBox>(c.name);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title(), QString::fromUtf8(c.caption));
  EXPECT_EQ(frame->geometry(), c.pixels);
  EXPECT_DOUBLE_EQ(frame->font().pointSizeF(), 9);
  EXPECT_EQ(frame->palette().color(QPalette::Window) == QColor(128, 128, 128), c.grey);

  std::vector<std::string> captions;
  std::vector<std::string> blue;
  for (auto* label : frame->findChildren<QLabel*>()) {
    captions.push_back(label->text().toStdString());
    if (label->palette().color(QPalette::WindowText) == QColor(0, 0, 255)) {
      blue.push_back(label->text().toStdString());
    }
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_EQ(Sorted(captions), Sorted(c.captions));
  EXPECT_EQ(Sorted(blue), Sorted(c.blue));
  if (!testing::HaveIpaFonts()) GTEST_SKIP() << testing::kNoIpaFonts;
  EXPECT_EQ(frame->font().family(), testing::kPGothicFamily);
}

const std::vector<std::string> kHostCaptions = {
    "昼         間", "基本料金(円)", "夜         間", "基本料金(円)",
    "基準時間(秒)",  "オーバー",     "  ヘッド (秒)", "転送速度        (Byte/sec)"};
const std::vector<std::string> kHostBlue = {"オーバー", "  ヘッド (秒)",
                                            "転送速度        (Byte/sec)"};

INSTANTIATE_TEST_SUITE_P(
    AllFrames, SetteiFrameTest,
    ::testing::Values(
        FrameCase{
            "Frame5", "ホスト設定(低速回線)", {3, 3, 460, 91}, false, kHostCaptions, kHostBlue},
        FrameCase{
            "Frame1", "ホスト設定(高速回線)", {3, 96, 460, 91}, false, kHostCaptions, kHostBlue},
        FrameCase{"Frame6",
                  "電話料金設定",
                  {3, 189, 319, 136},
                  true,
                  {"第一", "第二", "昼間", "夜間", "深夜", "秒", "秒", "秒", "基準料金(円)", "時",
                   "分", "～", "時", "分", "時", "分", "～", "時", "分"},
                  {"昼間", "夜間", "深夜"}},
        FrameCase{"Frame7",
                  "ホスト設定(共通)",
                  {324, 189, 139, 97},
                  true,
                  {"夜間料金適応時間帯", "時", "分", "～", "時", "分"},
                  {}}),
    zopteran::testing::RowName());

TEST_F(SetteiWindowTest, EveryCaptionFitsItsControl) {
  showActive();  // captions are fitted to their boxes when the window first shows
  for (auto* label : window_.findChildren<QLabel*>()) {
    const QFontMetrics metrics(label->font());
    const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed = metrics.boundingRect(label->contentsRect(), flags, label->text());
    EXPECT_LE(needed.width(), label->contentsRect().width()) << label->text().toStdString();
    EXPECT_LE(needed.height(), label->contentsRect().height()) << label->text().toStdString();
  }
  for (auto* button : window_.findChildren<QPushButton*>()) {
    EXPECT_LT(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width())
        << button->objectName().toStdString();
  }
  for (auto* frame : window_.findChildren<QGroupBox*>()) {
    EXPECT_LT(QFontMetrics(frame->font()).horizontalAdvance(frame->title()), frame->width());
  }
}

TEST_F(SetteiWindowTest, TransferSpeedCaptionBreaksAtTheBlanksOntoTwoLines) {
  if (!testing::HaveIpaFonts()) GTEST_SKIP() << testing::kNoIpaFonts;
  auto* frame = child<QGroupBox>("Frame5");
  QLabel* label = nullptr;
  for (auto* candidate : frame->findChildren<QLabel*>()) {
    if (candidate->text().startsWith(QStringLiteral("転送速度"))) label = candidate;
  }
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->wordWrap());
  const QFontMetrics metrics(label->font());
  EXPECT_GT(metrics.horizontalAdvance(label->text()), label->width());  // so it must wrap
  EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("(Byte/sec)")), label->width());
  EXPECT_EQ(label->heightForWidth(label->width()), 2 * metrics.lineSpacing());
}

TEST_F(SetteiWindowTest, TheRowsOfThePhoneFrameAreBoxedByPlainRectangles) {
  std::vector<QRect> boxes;
  for (auto* frame : child<QGroupBox>("Frame6")->findChildren<QFrame*>()) {
    if (frame->metaObject() != &QFrame::staticMetaObject) continue;  // labels, fields
    EXPECT_EQ(frame->frameShape(), QFrame::Box);
    EXPECT_EQ(frame->frameShadow(), QFrame::Plain);
    EXPECT_EQ(frame->lineWidth(), 1);
    EXPECT_FALSE(frame->autoFillBackground());
    EXPECT_EQ(frame->focusPolicy(), Qt::NoFocus);
    boxes.push_back(frame->geometry());
  }
  EXPECT_EQ(boxes, (std::vector<QRect>{
                       {3, 33, 130, 34}, {132, 33, 184, 34}, {3, 66, 313, 34}, {3, 99, 313, 34}}));
}

struct ButtonCase {
  const char* name;
  const char* caption;
  QRect pixels;
};

class SetteiButtonTest : public SetteiWindowTest,
                         public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SetteiButtonTest, SitsBelowTheCommonFrameInBoldSystem) {
  const ButtonCase& c = GetParam();
  auto* button = child<QPushButton>(c.name);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->parentWidget(), &window_);
  EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
  EXPECT_EQ(button->geometry(), c.pixels);
  EXPECT_DOUBLE_EQ(button->font().pointSizeF(), 13.5);
  EXPECT_TRUE(button->font().bold());
  EXPECT_EQ(button->property("helpContext").toInt(), 10000);
  EXPECT_EQ(button->isDefault(), c.name == std::string("kakikomi"));
  if (!testing::HaveIpaFonts()) GTEST_SKIP() << testing::kNoIpaFonts;
  EXPECT_EQ(button->font().family(), testing::kSystemFamily);
}

INSTANTIATE_TEST_SUITE_P(AllButtons, SetteiButtonTest,
                         ::testing::Values(ButtonCase{"Help_", "？", {324, 291, 31, 31}},
                                           ButtonCase{"modoru", "中止", {360, 291, 49, 31}},
                                           ButtonCase{"kakikomi", "記憶", {414, 291, 49, 31}}),
                         zopteran::testing::RowName());

// ---- events -----------------------------------------------------------------

// What pressing each button asks of the owner, with a half-typed tariff in a
// field. Enter presses the button that has the focus, not the default one.
// Bringing the stored texts back after 中止 is the program's:
// tests/app/settings_command_test.
struct ButtonPress {
  const char* name;
  const char* button;
  bool enterKey;  // Enter with the button focused, else a click
  std::vector<std::string> calls;
  int helpRequests;  // each for topic 1000
  bool openAfter;
};

class SetteiButtonPressTest : public SetteiWindowTest,
                              public ::testing::WithParamInterface<ButtonPress> {};

TEST_P(SetteiButtonPressTest, AsksForWhatTheButtonDoesAndLeavesTheTextsAlone) {
  const ButtonPress& row = GetParam();
  ASSERT_NO_FATAL_FAILURE(showActive());
  QSignalSpy help(&window_, &SetteiWindow::helpRequested);
  window_.field("TeisokuHirumaRyoukin")->setText(QStringLiteral("15"));
  auto* button = child<QPushButton>(row.button);
  ASSERT_NE(button, nullptr);
  if (row.enterKey) {
    button->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Return);
  } else {
    QTest::mouseClick(button, Qt::LeftButton);
  }
  EXPECT_EQ(calls_, row.calls);
  ASSERT_EQ(help.count(), row.helpRequests);
  for (const QList<QVariant>& request : help) EXPECT_EQ(request.at(0).toInt(), 1000);
  EXPECT_EQ(window_.isVisible(), row.openAfter);
  EXPECT_EQ(text("TeisokuHirumaRyoukin"), "15");
}

INSTANTIATE_TEST_SUITE_P(
    Presses, SetteiButtonPressTest,
    ::testing::Values(ButtonPress{"ClickKakikomi", "kakikomi", false, {"keep 15"}, 0, false},
                      ButtonPress{"ClickModoru", "modoru", false, {"discard 15"}, 0, false},
                      ButtonPress{"ClickHelp", "Help_", false, {}, 1, true},
                      ButtonPress{"EnterOnKakikomi", "kakikomi", true, {"keep 15"}, 0, false},
                      ButtonPress{"EnterOnModoru", "modoru", true, {"discard 15"}, 0, false},
                      ButtonPress{"EnterOnHelp", "Help_", true, {}, 1, true}),
    zopteran::testing::RowName());

TEST_F(SetteiWindowTest, EscDoesNothingInAFieldOrOnAButton) {
  ASSERT_NO_FATAL_FAILURE(showActive());
  for (QWidget* target : {static_cast<QWidget*>(window_.field("DenwaYakanKaishiJi")),
                          static_cast<QWidget*>(child<QPushButton>("modoru"))}) {
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key_Escape);
    EXPECT_TRUE(window_.isVisible()) << target->objectName().toStdString();
  }
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(text("DenwaYakanKaishiJi"), "19");
}

TEST_F(SetteiWindowTest, CloseRequestIsRefused) {
  ASSERT_NO_FATAL_FAILURE(showActive());
  window_.field("TeisokuYakanRyoukin")->setText(QStringLiteral("9"));
  EXPECT_FALSE(window_.close());
  EXPECT_TRUE(window_.isVisible());
  EXPECT_TRUE(calls_.empty());
  EXPECT_EQ(text("TeisokuYakanRyoukin"), "9");
}

TEST_F(SetteiWindowTest, ExecReturnsOnceKakikomiHidesTheWindowAndTheTextsStay) {
  bool survivedClose = false;
  AnswerNextModal([&](QWidget* modal) {
    ASSERT_EQ(modal, &window_);
    window_.field("KousokuTensouSokudo")->setText(QStringLiteral("1000"));
    survivedClose = !window_.close() && window_.isVisible();
    QTest::mouseClick(child<QPushButton>("kakikomi"), Qt::LeftButton);
  });
  window_.exec();
  EXPECT_TRUE(survivedClose);
  EXPECT_FALSE(window_.isVisible());
  EXPECT_EQ(calls_, std::vector<std::string>{"keep 10"});
  EXPECT_EQ(tariffs().KousokuTensouSokudo, "1000");
}

TEST_F(SetteiWindowTest, ExecReturnsAfterEnterInAFieldAndTheWindowOpensAgain) {
  for (int opening = 0; opening < 2; ++opening) {
    AnswerNextModal([&](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter); });
    window_.exec();
    EXPECT_FALSE(window_.isVisible());
  }
  EXPECT_EQ(calls_, (std::vector<std::string>{"keep 10", "keep 10"}));
}

}  // namespace
}  // namespace zopteran::ui
