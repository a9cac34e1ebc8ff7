#include "ui/deferred_icon_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QToolButton>
#include <memory>

namespace zopteran::ui {
namespace {

QImage PictureOf(const QIcon& icon, int size) {
  return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(DeferredIconStyleTest, StandardIconsLookAsTheBaseStyleDrawsThem) {
  DeferredIconStyle style;
  for (auto which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxWarning,
                     QStyle::SP_DialogOkButton}) {
    const QIcon deferred = style.standardIcon(which);
    const QIcon direct = style.baseStyle()->standardIcon(which);
    ASSERT_FALSE(direct.isNull()) << which;
    EXPECT_FALSE(deferred.isNull()) << which;
    EXPECT_EQ(deferred.availableSizes(), direct.availableSizes()) << which;
    for (int size : {16, 32}) {
      EXPECT_EQ(PictureOf(deferred, size), PictureOf(direct, size)) << which << " at " << size;
    }
  }
}

TEST(DeferredIconStyleTest, AnIconOutlivesTheStyleThatMadeIt) {
  auto style = std::make_unique<DeferredIconStyle>();
  const QIcon icon = style->standardIcon(QStyle::SP_MessageBoxWarning);
  style.reset();
  // The application's own style then draws it.
  EXPECT_EQ(PictureOf(icon, 32),
            PictureOf(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning), 32));
}

TEST(DeferredIconStyleTest, TheMenuBarsOverflowArrowStillHasItsPicture) {
  // The application style is the deferring one (the test main sets it up as
  // the program does); the arrow asked for while the bar is built is drawn
  // from the platform style when it is finally shown.
  ASSERT_NE(qobject_cast<DeferredIconStyle*>(QApplication::style()), nullptr);
  QMenuBar bar;
  auto* arrow = bar.findChild<QToolButton*>();
  ASSERT_NE(arrow, nullptr);
  const QIcon expected = static_cast<QProxyStyle*>(QApplication::style())
                             ->baseStyle()
                             ->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  EXPECT_EQ(PictureOf(arrow->icon(), 16), PictureOf(expected, 16));
}

}  // namespace
}  // namespace zopteran::ui
