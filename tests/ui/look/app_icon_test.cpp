#include "ui/look/app_icon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

namespace zopteran::ui {
namespace {

TEST(AppIconTest, WindowImageIs32By32InAtMost16Colours) {
  const QImage image = AppIconPixmap().toImage();
  ASSERT_EQ(image.size(), QSize(32, 32));
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) == 255) colours.insert(image.pixel(x, y));
    }
  }
  EXPECT_GE(colours.size(), 2);
  EXPECT_LE(colours.size(), 16);
}

TEST(AppIconTest, WindowIconOffersTitleBarAndWindowSizes) {
  const QList<QSize> sizes = AppIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_EQ(AppIcon().pixmap(32).toImage(), AppIconPixmap().toImage());
}

TEST(AppIconTest, TitleBarImageIsTheDesktopsSixteenPixelRendering) {
  // The compiled-in pixels and the installed PNG come from one drawing; a
  // redrawn icon must regenerate both. Compared premultiplied, the form a
  // pixmap keeps, so half-covered edge pixels compare exactly.
  const QImage installed = QImage(QStringLiteral(ZOPTERAN_ICON_16_PNG))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ASSERT_FALSE(installed.isNull());
  const QImage windowImage =
      AppIcon().pixmap(16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(windowImage, installed);
}

}  // namespace
}  // namespace zopteran::ui
