#include "ui/day_view/day_view_placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <memory>

#include "qt_print.h"
#include "row_name.h"
#include "ui/day_view/day_view_window.h"
#include "ui_fixture.h"

namespace zopteran::ui {
namespace {

// --- A real window on the offscreen screen --------------------------------------

class PlaceBesideTest : public testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    owner_ = std::make_unique<QWidget>(nullptr, Qt::Window);
    view_ = std::make_unique<DayViewWindow>();
    available_ = QGuiApplication::primaryScreen()->availableGeometry();
  }

  // The owner shown at `frame`; the view placed beside it, then shown.
  QRect placeAndShow(const QRect& frame) {
    owner_->setGeometry(frame);
    owner_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(owner_.get()));
    PlaceBeside(*view_, *owner_);
    view_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
    return view_->frameGeometry();
  }

  std::unique_ptr<QWidget> owner_;
  std::unique_ptr<DayViewWindow> view_;
  QRect available_;
};

TEST_F(PlaceBesideTest, OpensRightOfTheOwnerWhereThereIsRoom) {
  view_->resize(view_->minimumSizeHint());
  const QSize size = view_->size();
  const QRect placed = placeAndShow(QRect(available_.topLeft() + QPoint(10, 40), QSize(150, 120)));
  const QRect owner = owner_->frameGeometry();
  ASSERT_LE(owner.right() + placed.width(), available_.right()) << "no room on the right";
  EXPECT_EQ(placed.left(), owner.right() + 1);
  EXPECT_EQ(placed.top(), owner.top());
  EXPECT_EQ(view_->size(), size);
  EXPECT_TRUE(available_.contains(placed)) << ::testing::PrintToString(placed);
}

TEST_F(PlaceBesideTest, OpensLeftOfAnOwnerAtTheRightEdge) {
  view_->resize(view_->minimumSizeHint());
  const QRect placed =
      placeAndShow(QRect(available_.right() - 160, available_.top() + 40, 150, 120));
  const QRect owner = owner_->frameGeometry();
  ASSERT_GE(owner.left() - placed.width(), available_.left()) << "no room on the left";
  EXPECT_EQ(placed.right(), owner.left() - 1);
  EXPECT_FALSE(placed.intersects(owner)) << ::testing::PrintToString(placed);
  EXPECT_TRUE(available_.contains(placed)) << ::testing::PrintToString(placed);
}

TEST_F(PlaceBesideTest, AViewLargerThanTheScreenIsMadeToFitIt) {
  view_->resize(available_.size() + QSize(300, 200));
  const QRect placed = placeAndShow(QRect(available_.topLeft() + QPoint(10, 40), QSize(150, 120)));
  EXPECT_EQ(placed.size(), available_.size());
  EXPECT_TRUE(available_.contains(placed)) << ::testing::PrintToString(placed);
}

}  // namespace
}  // namespace zopteran::ui
