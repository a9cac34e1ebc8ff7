#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include "app_test_support.h"
#include "ui/day_view/day_chart.h"
#include "ui/day_view/day_view_access.h"
#include "ui/day_view/day_view_window.h"

namespace zopteran::app::testing {
namespace {

TEST_F(AppTest, HelpMenuOpensTheGeneralTopicOwnedByTheMainWindow) {
  startApp();
  main().findChild<QAction*>("Help2_Menu")->trigger();
  ASSERT_EQ(viewer_->calls.size(), 1u);
  EXPECT_EQ(viewer_->calls[0].request, HelpRequest::kShowTopic);
  EXPECT_EQ(viewer_->calls[0].topic, 1000);
  EXPECT_EQ(viewer_->calls[0].owner, &main());
  EXPECT_EQ(viewer_->calls[0].helpFile, folder() + "/ZOPTERAN.HLP");
}

TEST_F(AppTest, F1InAMainWindowFieldOpensTheMainWindowTopic) {
  startApp();
  mainField("FileSize")->setFocus();
  QTest::keyClick(mainField("FileSize"), Qt::Key_F1);
  ASSERT_EQ(viewer_->calls.size(), 1u);
  EXPECT_EQ(viewer_->calls[0].topic, 4000);
  EXPECT_EQ(viewer_->calls[0].owner, &main());
  EXPECT_EQ(mainField("FileSize")->text(), "0");
}

TEST_F(AppTest, F1AndTheQuestionButtonInsideTheModalSettingsWindow) {
  startApp();
  ui::testing::AnswerNextModal([this](QWidget* modal) {
    auto* field = settei().field("DenwaKijyunRyoukin");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    QTest::mouseClick(modal->findChild<QPushButton*>("Help_"), Qt::LeftButton);
    EXPECT_TRUE(modal->isVisible());
    QTest::mouseClick(modal->findChild<QPushButton*>("kakikomi"), Qt::LeftButton);
  });
  main().findChild<QAction*>("Settei_Menu")->trigger();
  ASSERT_EQ(viewer_->calls.size(), 2u);
  EXPECT_EQ(viewer_->calls[0].topic, 10000);
  EXPECT_EQ(viewer_->calls[1].topic, 1000);
  for (const HelpCall& call : viewer_->calls) {
    EXPECT_EQ(call.request, HelpRequest::kShowTopic);
    EXPECT_EQ(call.owner, &main());
  }
}

TEST_F(AppTest, F1InTheDayViewOpensItsOwnTopicOwnedByTheMainWindow) {
  startApp();
  auto* access = main().findChild<ui::DayViewAccess*>();
  ASSERT_NE(access, nullptr);
  access->open();
  QWidget* chart = access->view()->chart();
  QApplication::setActiveWindow(access->view());
  chart->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), chart);
  QTest::keyClick(chart, Qt::Key_F1);
  ASSERT_EQ(viewer_->calls.size(), 1u);
  EXPECT_EQ(viewer_->calls[0].request, HelpRequest::kShowTopic);
  EXPECT_EQ(viewer_->calls[0].topic, 5000);
  EXPECT_EQ(viewer_->calls[0].owner, &main());
}

TEST_F(AppTest, AboutWindowComesUpModallyFromCtrlAInAField) {
  startApp();
  mainField("DefTimeJi")->setFocus();
  QString shown;
  ui::testing::AnswerNextModal([&shown](QWidget* modal) {
    shown = modal->objectName();
    QTest::mouseClick(modal->findChild<QPushButton*>("Command1"), Qt::LeftButton);
  });
  QTest::keyClick(mainField("DefTimeJi"), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(shown, "About");
  EXPECT_EQ(mainField("DefTimeJi")->text(), "03");
}

}  // namespace
}  // namespace zopteran::app::testing
