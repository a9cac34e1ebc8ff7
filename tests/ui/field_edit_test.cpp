#include "ui/field_edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>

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
                         [](const auto& info) { return std::string(info.param.name); });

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

}  // namespace
}  // namespace zopteran::ui
