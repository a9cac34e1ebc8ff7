#include "ui/controls/frame_caption_style.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "ipa_fonts.h"
#include "ui/controls/fitting_face.h"
#include "ui/look/fonts.h"
#include "ui_fixture.h"

namespace zopteran::ui::testing {
namespace {

const QColor kFace(0, 255, 0);
const QColor kText(0, 0, 0);

// A frame as the main window sets one up: the "System" stand-in, a caption
// of half-width kana and kanji, and one control wherever the row puts it.
struct CaptionCase {
  const char* name;
  QRect control;
  double points;  // the size the caption is drawn at
  bool clear;     // of the control
};

void PrintTo(const CaptionCase& row, std::ostream* os) {
  *os << row.name;
}

class FrameCaptionStyleTest : public UiTest, public ::testing::WithParamInterface<CaptionCase> {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    frame_.setStyle(&style_);
    frame_.setFont(SystemFont());
    frame_.setTitle(QString::fromUtf8("ｱｸｾｽ予定時刻"));
    QPalette palette = frame_.palette();
    palette.setColor(QPalette::Window, kFace);
    palette.setColor(QPalette::WindowText, kText);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, Qt::gray);
    frame_.setPalette(palette);
    frame_.setAutoFillBackground(true);
    frame_.resize(160, 80);
  }

  // The frame alone, without its controls, at the screen's density.
  QImage Alone() {
    const double ratio = frame_.devicePixelRatioF();
    QImage image(frame_.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    frame_.render(&image, {}, {}, QWidget::DrawWindowBackground);
    return image;
  }

  FrameCaptionStyle style_;
  QGroupBox frame_;
};

// Device pixels of the caption's glyphs in the frame's upper half: neither
// the frame's colour nor its line colours.
QRect InkOf(const QImage& image) {
  QRect ink;
  for (int y = 0; y < image.height() / 2; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (c != kFace.rgb() && c != QColor(Qt::white).rgb() && c != QColor(Qt::gray).rgb()) {
        ink |= QRect(x, y, 1, 1);
      }
    }
  }
  return ink;
}

// `ink` (logical pixels of the frame) drawn `factor` times as large about
// the caption's top-left corner.
QRectF Scaled(const QRectF& ink, double factor) {
  return QTransform::fromTranslate(FrameCaptionStyle::kCaptionLeft, 0)
      .scale(factor, factor)
      .translate(-FrameCaptionStyle::kCaptionLeft, 0)
      .mapRect(ink);
}

// The caption as a label sets it in the face at `points`.
QImage SetInSize(const QString& text, double points, const QSize& size, double ratio) {
  QFont font = SystemFont();
  font.setPointSizeF(points);
  QImage image(size * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(kFace);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(kText);
  painter.drawText(QRect(QPoint(FrameCaptionStyle::kCaptionLeft, 0), size),
                   Qt::AlignLeft | Qt::AlignTop, text);
  return image;
}

// Pixels of `where` at which `a` and `b`, moved by `shift`, differ by more
// than a quarter of full scale in any channel (outside `b`, its colour is
// the frame's).
int Differing(const QImage& a, const QImage& b, const QRect& where, const QPoint& shift) {
  int count = 0;
  for (int y = where.top(); y <= where.bottom(); ++y) {
    for (int x = where.left(); x <= where.right(); ++x) {
      const QColor p = a.pixelColor(x, y);
      const QPoint moved(x + shift.x(), y + shift.y());
      const QColor q = b.valid(moved) ? b.pixelColor(moved) : kFace;
      count += std::abs(p.red() - q.red()) > 64 || std::abs(p.green() - q.green()) > 64 ||
               std::abs(p.blue() - q.blue()) > 64;
    }
  }
  return count;
}

// The caption takes the largest size, in half points and no smaller than 7,
// at which it clears the frame's controls, and it is drawn as text of that
// size: the design size's glyphs scaled, pixel for pixel as the face set at
// that size where that is a whole number of pixels, not a picture of the
// larger size shrunk.
TEST_P(FrameCaptionStyleTest, TakesTheLargestSizeThatClearsTheControlsAndLooksSetInIt) {
  if (!HaveIpaFonts()) GTEST_SKIP() << kNoIpaFonts;
  const CaptionCase& row = GetParam();
  frame_.show();
  const double ratio = frame_.devicePixelRatioF();
  const QRect designPixels = InkOf(Alone());
  ASSERT_FALSE(designPixels.isEmpty());
  const QRectF design(QRectF(designPixels).topLeft() / ratio, QRectF(designPixels).size() / ratio);
  auto* control = new QWidget(&frame_);
  control->setGeometry(row.control);
  control->show();
  const QImage alone = Alone();
  const QRect ink = InkOf(alone);
  ASSERT_FALSE(ink.isEmpty());
  const QRect controlPixels(row.control.topLeft() * ratio, row.control.size() * ratio);
  EXPECT_EQ(!ink.intersects(controlPixels), row.clear)
      << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();

  // Where the design size's glyphs, scaled, fall, to the pixel the glyphs'
  // origin is rounded to and the pixel their edges may touch.
  const double factor = row.points / SystemFont().pointSizeF();
  const QRectF expected = Scaled(design, factor);
  const QRectF expectedPixels(expected.topLeft() * ratio, expected.size() * ratio);
  EXPECT_NEAR(ink.left(), expectedPixels.left(), 1.5);
  EXPECT_NEAR(ink.top(), expectedPixels.top(), 1.5);
  EXPECT_NEAR(ink.x() + ink.width(), expectedPixels.right(), 1.5);
  EXPECT_NEAR(ink.y() + ink.height(), expectedPixels.bottom(), 1.5);
  const double pixelSize = row.points * frame_.logicalDpiY() / 72.0;
  if (pixelSize == std::round(pixelSize)) {
    const QImage set = SetInSize(frame_.title(), row.points, frame_.size(), ratio);
    int differing = ink.width() * ink.height();
    for (int dy : {-1, 0, 1}) {
      for (int dx : {-1, 0, 1}) {
        differing = std::min(differing, Differing(alone, set, ink | InkOf(set), {dx, dy}));
      }
    }
    EXPECT_LE(differing, ink.width() * ink.height() / 100) << row.points << " points";
  }
  // And half a point larger would run under the control.
  if (row.clear && factor < 1.0) {
    const double larger = (row.points + kFittingStepPoints) / SystemFont().pointSizeF();
    EXPECT_TRUE(Scaled(design, larger).intersects(QRectF(row.control)));
  }
}

// The caption's glyphs at the design size fill (8, 1) to (113, 17).
INSTANTIATE_TEST_SUITE_P(
    Controls, FrameCaptionStyleTest,
    ::testing::Values(CaptionCase{"BelowTheCaption", {3, 30, 60, 20}, 13.5, true},
                      CaptionCase{"UnderItsEnd", {87, 16, 25, 25}, 12.0, true},
                      CaptionCase{"BesideItsEnd", {70, 0, 40, 12}, 7.5, true},
                      CaptionCase{"OverItsStart", {0, 0, 40, 40}, 7.0, false}),
    [](const ::testing::TestParamInfo<CaptionCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zopteran::ui::testing
