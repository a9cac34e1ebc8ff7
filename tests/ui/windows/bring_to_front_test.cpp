#include "ui/windows/bring_to_front.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

namespace zopteran::ui {
namespace {

// Two windows of the program's kind: `window` in the background behind
// `other`, which the user works in.
class BringToFrontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.setWindowTitle("window");
    other.setWindowTitle("other");
    window.show();
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  }

  QWidget window;
  QWidget other;
};

TEST_F(BringToFrontTest, WindowInTheBackgroundBecomesTheActiveOne) {
  BringToFront(window);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(QApplication::activeWindow(), &window);
}

TEST_F(BringToFrontTest, MinimisedWindowIsRestoredAndActive) {
  window.showMinimized();
  ASSERT_TRUE(window.isMinimized());

  BringToFront(window);
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST_F(BringToFrontTest, ModalWindowOverItTakesTheKeyboard) {
  QDialog modal(&window);
  modal.setWindowModality(Qt::ApplicationModal);
  modal.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

  BringToFront(window);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&modal));
  EXPECT_EQ(QApplication::activeWindow(), &modal);
}

TEST_F(BringToFrontTest, WindowNotShownYetStaysHiddenWhileItsStartUpMessageComesForward) {
  window.hide();
  QDialog message;  // the first calculation's message, before the main window shows
  message.setWindowModality(Qt::ApplicationModal);
  message.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&message));
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

  BringToFront(window);
  EXPECT_FALSE(window.isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&message));
}

}  // namespace
}  // namespace zopteran::ui
