// The 32 text fields of the main and the settings window as the user and the
// settings load reach them: a click into a field, a paste or a drop of more
// than one line, and a loaded text longer than what the field lets the user
// type.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QMimeData>
#include <QTest>
#include <string>

#include "ui/controls/field_edit.h"
#include "ui/windows/main_window.h"
#include "ui/windows/settei_window.h"
#include "window_values.h"

namespace zopteran::ui {
namespace {

const char* const kFields[] = {
    // the main window
    "FileSize", "DefTimeJi", "DefTimeFun",
    // the settings window
    "TeisokuHirumaRyoukin", "TeisokuYakanRyoukin", "HostKijyunByou_Tei", "TeisokuOverHead",
    "TeisokuTensouSokudo", "KousokuHirumaRyoukin", "KousokuYakanRyoukin", "HostKijyunByou_Kou",
    "KousokuOverHead", "KousokuTensouSokudo", "DenwaHirumaDai1", "DenwaHirumaDai2",
    "DenwaKijyunRyoukin", "DenwaYakanDai1", "DenwaYakanDai2", "DenwaYakanKaishiJi",
    "DenwaYakanKaishiFun", "DenwaYakanSyuuryouJi", "DenwaYakanSyuuryouFun", "DenwaShinyaDai1",
    "DenwaShinyaDai2", "DenwaShinyaKaishiJi", "DenwaShinyaKaishiFun", "DenwaShinyaSyuuryouJi",
    "DenwaShinyaSyuuryouFun", "HostYakanKaishiJi", "HostYakanKaishiFun", "HostYakanSyuuryouJi",
    "HostYakanSyuuryouFun"};

class WindowFieldTest : public testing::WindowValuesTest,
                        public ::testing::WithParamInterface<const char*> {
 protected:
  FieldEdit* field() const {
    const QString name = QString::fromUtf8(GetParam());
    if (auto* found = main_.findChild<FieldEdit*>(name)) return found;
    return settei_.field(GetParam());
  }
};

TEST_P(WindowFieldTest, ClickThatBringsTheFocusLetsTheNextKeysReplaceTheText) {
  FieldEdit* edit = field();
  ASSERT_NE(edit, nullptr);
  QWidget* window = edit->window();
  window->show();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
  ASSERT_FALSE(edit->hasFocus());

  const QString shown = edit->text();
  QTest::mouseClick(edit, Qt::LeftButton);
  ASSERT_TRUE(edit->hasFocus());
  EXPECT_EQ(edit->selectionStart(), 0);
  EXPECT_EQ(edit->selectedText(), shown);

  // As many keys as the field takes, none of them the digits it shows.
  const QString typed = QStringLiteral("97979797").left(edit->maxTypedLength());
  QTest::keyClicks(edit, typed);
  EXPECT_EQ(edit->text(), typed);
}

TEST_P(WindowFieldTest, PasteAndDropBringOnlyTheirFirstLineWhichIsSaved) {
  FieldEdit* edit = field();
  ASSERT_NE(edit, nullptr);

  // A cell as a spreadsheet copies it, over the text selected for entry.
  QGuiApplication::clipboard()->setText(QStringLiteral("12\r\n"));
  edit->selectForEntry();
  QTest::keySequence(edit, QKeySequence::Paste);
  EXPECT_EQ(edit->text(), QStringLiteral("12"));
  EXPECT_EQ(saved(GetParam()), "12");

  // Two lines dragged from a terminal into the emptied field.
  edit->clear();
  QMimeData data;
  data.setText(QStringLiteral("3\n4"));
  const QPointF at(1, edit->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edit, &drop);
  EXPECT_EQ(edit->text(), QStringLiteral("3"));
  EXPECT_EQ(saved(GetParam()), "3");
}

TEST_P(WindowFieldTest, LoadedTextStaysWholeAndIsSavedWhole) {
  FieldEdit* edit = field();
  ASSERT_NE(edit, nullptr);
  load(GetParam(), "123456789");  // as long as a settings value can be
  EXPECT_EQ(edit->text(), QStringLiteral("123456789"));
  EXPECT_EQ(saved(GetParam()), "123456789");

  // Focus still selects as many characters as the user may type.
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(edit, &in);
  EXPECT_EQ(edit->selectionStart(), 0);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("123456789").left(edit->maxTypedLength()));
}

INSTANTIATE_TEST_SUITE_P(AllFields, WindowFieldTest, ::testing::ValuesIn(kFields),
                         [](const auto& row) { return std::string(row.param); });

using LoadedTextTest = testing::WindowValuesTest;

// The calculation reads what was loaded, not a shortened value.
TEST_F(LoadedTextTest, CalculationInputsHoldTheWholeLoadedTexts) {
  load("TeisokuTensouSokudo", "12000");
  load("TeisokuHirumaRyoukin", "1000");
  load("FileSize", "123456789");
  main_.takeValues(store_);
  settei_.takeValues(store_);
  EXPECT_EQ(store_.tariffs().TeisokuTensouSokudo, "12000");
  EXPECT_EQ(store_.tariffs().TeisokuHirumaRyoukin, "1000");
  EXPECT_EQ(store_.inputs().FileSize, "123456789");
  EXPECT_EQ(main_.inputsSnapshot().FileSize, "123456789");
}

}  // namespace
}  // namespace zopteran::ui
