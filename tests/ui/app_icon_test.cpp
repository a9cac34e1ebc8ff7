#include "ui/app_icon.h"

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

}  // namespace
}  // namespace zopteran::ui
