#include "ui/look/deferred_icon_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <QToolButton>
#include <memory>

namespace zopteran::ui {
namespace {

QImage PictureOf(const QIcon& icon, int size, qreal ratio = 1.0) {
  return icon.pixmap(QSize(size, size), ratio)
      .toImage()
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The platform's style, counting how often it is asked for a standard icon.
class CountingStyle : public QProxyStyle {
 public:
  CountingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                     const QWidget* widget) const override {
    ++calls;
    return QProxyStyle::standardIcon(which, option, widget);
  }

  mutable int calls = 0;
};

class DeferredIconStyleTest : public ::testing::Test {
 protected:
  DeferredIconStyleTest() : counting_(new CountingStyle) {
    style_.setBaseStyle(counting_);  // the proxy takes it over
  }

  DeferredIconStyle style_;
  CountingStyle* counting_;
};

TEST_F(DeferredIconStyleTest, OverflowArrowsAreMadeWhenFirstUsedAndOnlyOnce) {
  for (auto which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    counting_->calls = 0;
    const QIcon icon = style_.standardIcon(which);
    EXPECT_EQ(counting_->calls, 0) << which;
    (void)icon.pixmap(16);
    EXPECT_EQ(counting_->calls, 1) << which;
    (void)icon.pixmap(32);
    (void)icon.availableSizes();
    EXPECT_EQ(counting_->calls, 1) << which;
  }
}

TEST_F(DeferredIconStyleTest, OtherStandardIconsComeStraightFromThePlatformStyle) {
  const QIcon icon = style_.standardIcon(QStyle::SP_MessageBoxWarning);
  EXPECT_EQ(counting_->calls, 1);
  EXPECT_FALSE(icon.isNull());
}

TEST_F(DeferredIconStyleTest, ArrowsLookAsThePlatformStyleDrawsThem) {
  // Also run with QT_SCALE_FACTOR=2, where a picture asked for at one device
  // pixel ratio must not come out scaled by the screen's.
  for (auto which :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    const QIcon deferred = style_.standardIcon(which);
    const QIcon direct = style_.baseStyle()->standardIcon(which);
    ASSERT_FALSE(direct.isNull()) << which;
    EXPECT_FALSE(deferred.isNull()) << which;
    EXPECT_EQ(deferred.availableSizes(), direct.availableSizes()) << which;
    for (int size : {16, 32}) {
      for (qreal ratio : {1.0, 2.0}) {
        const QImage got = PictureOf(deferred, size, ratio);
        EXPECT_EQ(got.size(), PictureOf(direct, size, ratio).size()) << which << " " << size;
        EXPECT_EQ(got, PictureOf(direct, size, ratio)) << which << " at " << size << " x" << ratio;
      }
    }
  }
}

TEST_F(DeferredIconStyleTest, PicturesAddedToAnArrowAreKept) {
  QIcon icon = style_.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  QPixmap red(48, 48);
  red.fill(Qt::red);
  icon.addPixmap(red);
  EXPECT_TRUE(icon.availableSizes().contains(QSize(48, 48)));
  EXPECT_EQ(icon.pixmap(48).toImage().pixelColor(24, 24), QColor(Qt::red));
}

TEST(DeferredIconStyleLifetimeTest, AnArrowOutlivesTheStyleThatMadeIt) {
  auto style = std::make_unique<DeferredIconStyle>();
  const QIcon icon = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  style.reset();
  // The application's own style then draws it.
  EXPECT_EQ(
      PictureOf(icon, 16),
      PictureOf(QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton),
                16));
}

TEST(DeferredIconStyleLifetimeTest, TheMenuBarsOverflowArrowStillHasItsPicture) {
  // The application style is the deferring one (the test main sets it up as
  // the program does); the arrow asked for while the bar is built is drawn
  // from the platform style when it is finally shown.
  auto* style = qobject_cast<DeferredIconStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  QMenuBar bar;
  auto* arrow = bar.findChild<QToolButton*>();
  ASSERT_NE(arrow, nullptr);
  const QIcon expected =
      style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  EXPECT_EQ(PictureOf(arrow->icon(), 16), PictureOf(expected, 16));
}

}  // namespace
}  // namespace zopteran::ui
