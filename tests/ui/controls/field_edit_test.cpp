#include "ui/controls/field_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>

#include "row_name.h"

namespace zopteran::ui {
namespace {

// How gaining the focus treats the selection, by where the focus came from.
struct FocusCase {
  const char* name;
  Qt::FocusReason reason;
  bool selectsForEntry;
};

class FieldEditFocusTest : public ::testing::TestWithParam<FocusCase> {};

TEST_P(FieldEditFocusTest, SelectsOverMaxLengthUnlessAMenuClosed) {
  FieldEdit field(QStringLiteral("FileSize"), 8, false, nullptr);
  field.setText(QStringLiteral("12345"));
  field.setSelection(1, 2);
  QFocusEvent in(QEvent::FocusIn, GetParam().reason);
  QApplication::sendEvent(&field, &in);
  if (GetParam().selectsForEntry) {
    EXPECT_EQ(field.selectionStart(), 0);
    EXPECT_EQ(field.selectedText(), QStringLiteral("12345"));
  } else {
    EXPECT_EQ(field.selectionStart(), 1);
    EXPECT_EQ(field.selectedText(), QStringLiteral("23"));
  }
}

INSTANTIATE_TEST_SUITE_P(Reasons, FieldEditFocusTest,
                         ::testing::Values(FocusCase{"Tab", Qt::TabFocusReason, true},
                                           FocusCase{"Mouse", Qt::MouseFocusReason, true},
                                           FocusCase{"OtherControl", Qt::OtherFocusReason, true},
                                           FocusCase{"WindowActivated", Qt::ActiveWindowFocusReason,
                                                     true},
                                           FocusCase{"MenuClosed", Qt::PopupFocusReason, false}),
                         zopteran::testing::RowName());

TEST(FieldEditTest, EnterIsReportedOnceAndNeverInserted) {
  FieldEdit field(QStringLiteral("DefTimeFun"), 2, false, nullptr);
  field.setText(QStringLiteral("0"));
  field.setCursorPosition(1);
  QSignalSpy entered(&field, &FieldEdit::enterPressed);
  QTest::keyClick(&field, Qt::Key_Return);
  QTest::keyClick(&field, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(entered.count(), 2);
  EXPECT_EQ(field.text(), QStringLiteral("0"));
}

TEST(FieldEditTest, InputMethodFollowsTheFieldsSwitch) {
  FieldEdit off(QStringLiteral("FileSize"), 8, false, nullptr);
  FieldEdit on(QStringLiteral("HostKijyunByou_Tei"), 3, true, nullptr);
  EXPECT_FALSE(off.inputMethodQuery(Qt::ImEnabled).toBool());
  EXPECT_TRUE(on.inputMethodQuery(Qt::ImEnabled).toBool());
}

// ---- the mouse: a click that brings the focus keeps the selection ----------

// Two fields in a shown, active window; the focus starts in `other`.
class FieldEditMouseTest : public ::testing::Test {
 public:
  void SetUp() override {
    other_ = new FieldEdit(QStringLiteral("DefTimeJi"), 2, false, &host_);
    other_->setGeometry(0, 0, 40, 27);
    field_ = new FieldEdit(QStringLiteral("FileSize"), 8, false, &host_);
    field_->setGeometry(50, 0, 120, 27);
    field_->setText(QStringLiteral("1000"));
    host_.resize(180, 30);
    host_.show();
    QApplication::setActiveWindow(&host_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host_));
    other_->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(other_->hasFocus());
  }

  // The text drawn, so that points map to it as to what the user sees.
  void show(const QString& text) {
    field_->setText(text);
    field_->repaint();
  }

  // A point of the field over the cursor position `pos` of its text.
  QPoint at(int pos) const {
    const int y = field_->height() / 2;
    for (int x = 0; x < field_->width(); ++x) {
      if (field_->cursorPositionAt(QPoint(x, y)) == pos) return {x, y};
    }
    ADD_FAILURE() << "no point over position " << pos;
    return {};
  }

  QWidget host_;
  FieldEdit* other_ = nullptr;
  FieldEdit* field_ = nullptr;
};

// Ways of clicking into the field without the focus.
struct ClickCase {
  const char* name;
  std::function<QPoint(FieldEditMouseTest&, FieldEdit&)> where;
  int trembleX;  // a move with the button down of this many pixels, 0 for none
};

using zopteran::testing::PrintTo;

class FocusingClickTest : public FieldEditMouseTest,
                          public ::testing::WithParamInterface<ClickCase> {};

TEST_P(FocusingClickTest, KeepsTheSelectionOfTheFocusSoTheNextKeyReplacesTheText) {
  const QPoint where = GetParam().where(*this, *field_);
  QTest::mousePress(field_, Qt::LeftButton, {}, where);
  if (GetParam().trembleX) {
    QTest::mouseMove(field_, where + QPoint(GetParam().trembleX, 0));
  }
  QTest::mouseRelease(field_, Qt::LeftButton, {}, where + QPoint(GetParam().trembleX, 0));
  ASSERT_TRUE(field_->hasFocus());
  EXPECT_EQ(field_->selectionStart(), 0);
  EXPECT_EQ(field_->selectedText(), QStringLiteral("1000"));
  QTest::keyClicks(field_, QStringLiteral("2000"));
  EXPECT_EQ(field_->text(), QStringLiteral("2000"));
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, FocusingClickTest,
    ::testing::Values(ClickCase{"Centre", [](auto&, FieldEdit& f) { return f.rect().center(); }, 0},
                      ClickCase{"IntoTheText", [](auto& test, auto&) { return test.at(2); }, 0},
                      ClickCase{"BehindTheText",
                                [](auto&, FieldEdit& f) { return QPoint(f.width() - 2, 13); }, 0},
                      ClickCase{"WithATremble", [](auto& test, auto&) { return test.at(2); }, 1}),
    zopteran::testing::RowName());

TEST_F(FieldEditMouseTest, ClickIntoTheFocusedFieldPlacesTheCursor) {
  QTest::mouseClick(field_, Qt::LeftButton, {}, at(2));
  ASSERT_TRUE(field_->hasFocus());
  QTest::mouseClick(field_, Qt::LeftButton, {}, at(2));
  EXPECT_FALSE(field_->hasSelectedText());
  EXPECT_EQ(field_->cursorPosition(), 2);
  QTest::keyClicks(field_, QStringLiteral("5"));
  EXPECT_EQ(field_->text(), QStringLiteral("10500"));
}

TEST_F(FieldEditMouseTest, DragInTheFocusedFieldSelects) {
  QTest::mouseClick(field_, Qt::LeftButton, {}, at(1));
  QTest::mousePress(field_, Qt::LeftButton, {}, at(1));
  QTest::mouseMove(field_, at(3));
  QTest::mouseRelease(field_, Qt::LeftButton, {}, at(3));
  EXPECT_EQ(field_->selectionStart(), 1);
  EXPECT_EQ(field_->selectedText(), QStringLiteral("00"));
}

TEST_F(FieldEditMouseTest, DragThatBringsTheFocusSelectsFromWhereItBegan) {
  show(QStringLiteral("12345678"));
  QTest::mousePress(field_, Qt::LeftButton, {}, at(4));
  QTest::mouseMove(field_, at(8));
  QTest::mouseRelease(field_, Qt::LeftButton, {}, at(8));
  ASSERT_TRUE(field_->hasFocus());
  EXPECT_EQ(field_->selectedText(), QStringLiteral("5678"));
}

TEST_F(FieldEditMouseTest, DoubleClickSelectsAWord) {
  show(QStringLiteral("12 345"));
  const QPoint word = at(5);
  // As the platform delivers it: press, release, press, double click, release.
  QTest::mousePress(field_, Qt::LeftButton, {}, word);
  QTest::mouseRelease(field_, Qt::LeftButton, {}, word);
  QTest::mousePress(field_, Qt::LeftButton, {}, word);
  QTest::mouseDClick(field_, Qt::LeftButton, {}, word);
  QTest::mouseRelease(field_, Qt::LeftButton, {}, word);
  EXPECT_EQ(field_->selectedText(), QStringLiteral("345"));
}

// ---- the maximum length limits editing, not the texts the program sets -----

TEST(FieldLengthTest, ATextTheProgramSetsStaysWhole) {
  FieldEdit field(QStringLiteral("TeisokuTensouSokudo"), 4, false, nullptr);
  field.setText(QStringLiteral("123456789"));
  EXPECT_EQ(field.text(), QStringLiteral("123456789"));
  EXPECT_EQ(field.maxTypedLength(), 4);
}

TEST(FieldLengthTest, SelectionOnFocusOfALongerTextCoversTheMaximumLength) {
  FieldEdit field(QStringLiteral("TeisokuTensouSokudo"), 4, false, nullptr);
  field.setText(QStringLiteral("123456789"));
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(&field, &in);
  EXPECT_EQ(field.selectionStart(), 0);
  EXPECT_EQ(field.selectedText(), QStringLiteral("1234"));
  EXPECT_EQ(field.text(), QStringLiteral("123456789"));
}

void Commit(FieldEdit& field, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(&field, &event);
}

void Paste(FieldEdit& field, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keySequence(&field, QKeySequence::Paste);
}

// A text dropped at the field's left end, as a drag from another program
// brings it.
void Drop(FieldEdit& field, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPointF at(1, field.height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&field, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&field, &drop);
}

// One edit of a field with the input method on.
struct EditCase {
  const char* name;
  const char* before;
  int cursor;  // -1: the selection of the focus
  std::function<void(FieldEdit&)> edit;
  const char* after;
};

// The text a field of at most `maxLength` characters holds after the edit.
std::string Edited(const EditCase& c, int maxLength) {
  FieldEdit field(QStringLiteral("HostKijyunByou_Tei"), maxLength, true, nullptr);
  field.setText(QString::fromUtf8(c.before));
  if (c.cursor < 0) {
    field.selectForEntry();
  } else {
    field.setCursorPosition(c.cursor);
  }
  c.edit(field);
  return field.text().toStdString();
}

class FieldEditLengthTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(FieldEditLengthTest, NeverMakesTheTextLongerThanTheMaximumLength) {
  EXPECT_EQ(Edited(GetParam(), 4), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FieldEditLengthTest,
    ::testing::Values(
        EditCase{"TypedIntoAFullField", "1000", 4,
                 [](FieldEdit& f) { QTest::keyClicks(&f, QStringLiteral("5")); }, "1000"},
        EditCase{"TypedUntilFull", "1", 1,
                 [](FieldEdit& f) { QTest::keyClicks(&f, QStringLiteral("23456")); }, "1234"},
        EditCase{"TypedIntoALongerText", "123456789", 9,
                 [](FieldEdit& f) { QTest::keyClicks(&f, QStringLiteral("5")); }, "123456789"},
        EditCase{"TypedOverTheSelectionOfALongerText", "123456789", -1,
                 [](FieldEdit& f) { QTest::keyClicks(&f, QStringLiteral("xy")); }, "x56789"},
        EditCase{"RefusedKeyKeepsTheUndoHistory", "12", 2,
                 [](FieldEdit& f) {
                   QTest::keyClicks(&f, QStringLiteral("345"));
                   QTest::keySequence(&f, QKeySequence::Undo);
                 },
                 "12"},
        EditCase{"DeletedFromALongerTextThenUndone", "123456789", 9,
                 [](FieldEdit& f) {
                   for (int i = 0; i < 5; ++i) QTest::keyClick(&f, Qt::Key_Backspace);
                   QTest::keySequence(&f, QKeySequence::Undo);
                 },
                 "123456789"},
        EditCase{"PastedIntoAnEmptyField", "", 0,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("123456")); }, "1234"},
        EditCase{"PastedInTheMiddle", "ab", 1,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("bXb")); }, "abXb"},
        EditCase{"PastedOverTheSelection", "1000", -1,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("987654")); }, "9876"},
        EditCase{"PastedIntoALongerText", "123456789", 9,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("12")); }, "123456789"},
        EditCase{"PastedFromTheContextMenu", "12", 2,
                 [](FieldEdit& f) {
                   QGuiApplication::clipboard()->setText(QStringLiteral("3456"));
                   f.paste();
                 },
                 "1234"},
        EditCase{"CommittedByTheInputMethod", "", 0,
                 [](FieldEdit& f) { Commit(f, QStringLiteral("１２３４５６")); }, "１２３４"},
        EditCase{"CommittedIntoALongerText", "123456789", 9,
                 [](FieldEdit& f) { Commit(f, QStringLiteral("１")); }, "123456789"}),
    zopteran::testing::RowName());

// ---- what an edit adds keeps only its first line -------------------------

class FieldEditLineTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(FieldEditLineTest, KeepsWhatComesBeforeTheFirstLineBreak) {
  // As long as FileSize, so that the length rule alone cuts no break away.
  EXPECT_EQ(Edited(GetParam(), 8), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FieldEditLineTest,
    ::testing::Values(
        EditCase{"TrailingLineFeedIsGone", "0", -1,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("2000\n")); }, "2000"},
        EditCase{"TrailingCarriageReturnLineFeedIsGone", "0", -1,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("2000\r\n")); }, "2000"},
        EditCase{"SecondLineIsDropped", "0", -1,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("12\n34")); }, "12"},
        EditCase{"CarriageReturnEndsTheLine", "0", -1,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("12\r34")); }, "12"},
        EditCase{"LineSeparatorEndsTheLine", "0", -1,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("12\u202834")); }, "12"},
        EditCase{"ParagraphSeparatorEndsTheLine", "0", -1,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("12\u202934")); }, "12"},
        EditCase{"InTheMiddleTheTextAfterTheCursorStays", "19", 1,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("23\n45")); }, "1239"},
        EditCase{"TheLengthRuleCutsWhatRemains", "0", -1,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("123456789\n1")); }, "12345678"},
        EditCase{"AFirstLineThatFitsIsNotCutByTheRest", "", 0,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("1\n234567890")); }, "1"},
        EditCase{"ALineBreakAloneLeavesTheFieldLimited", "1234567", 7,
                 [](FieldEdit& f) {
                   Paste(f, QStringLiteral("\n"));
                   QTest::keyClicks(&f, QStringLiteral("89"));
                 },
                 "12345678"},
        EditCase{"ALineBreakAloneAddsNothing", "12", 2,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("\n34")); }, "12"},
        EditCase{"AnEmptyFirstLineOverTheSelectionClearsIt", "12", -1,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("\n34")); }, ""},
        EditCase{"PastedFromTheContextMenu", "", 0,
                 [](FieldEdit& f) {
                   QGuiApplication::clipboard()->setText(QStringLiteral("56\n78"));
                   f.paste();
                 },
                 "56"},
        EditCase{"Dropped", "", 0, [](FieldEdit& f) { Drop(f, QStringLiteral("2000\n")); }, "2000"},
        EditCase{"DroppedTwoLines", "", 0, [](FieldEdit& f) { Drop(f, QStringLiteral("12\n34")); },
                 "12"},
        EditCase{"CommittedByTheInputMethod", "", 0,
                 [](FieldEdit& f) { Commit(f, QStringLiteral("１２\n３４")); }, "１２"},
        EditCase{"ALineBreakTheProgramSetStays", "1\u20282", 3,
                 [](FieldEdit& f) { Paste(f, QStringLiteral("3")); }, "1\u202823"}),
    zopteran::testing::RowName());

TEST(FieldEditLineTest, TheCursorStandsBehindWhatWasKept) {
  FieldEdit field(QStringLiteral("FileSize"), 8, false, nullptr);
  field.setText(QStringLiteral("19"));
  field.setCursorPosition(1);
  Paste(field, QStringLiteral("23\n45"));
  EXPECT_EQ(field.text(), QStringLiteral("1239"));
  EXPECT_EQ(field.cursorPosition(), 3);
  QTest::keyClicks(&field, QStringLiteral("x"));
  EXPECT_EQ(field.text(), QStringLiteral("123x9"));
}

}  // namespace
}  // namespace zopteran::ui
