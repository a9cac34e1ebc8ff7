#pragma once

#include <QRect>
#include <cmath>

namespace zopteran::ui {

// Layouts are given in twips; at 96 dots per inch 15 twips make one logical
// pixel, and Qt's high-DPI scaling takes it from there.
inline constexpr double kTwipsPerPixel = 15.0;

inline int TwipsToPixels(double twips) {
  return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

// A control's place and size in a window's layout table.
struct TwipsBox {
  int left, top, width, height;
};

inline QRect TwipsRect(const TwipsBox& box) {
  return QRect(TwipsToPixels(box.left), TwipsToPixels(box.top), TwipsToPixels(box.width),
               TwipsToPixels(box.height));
}

inline QSize TwipsSize(int width, int height) {
  return QSize(TwipsToPixels(width), TwipsToPixels(height));
}

inline float PixelsToTwips(int pixels) {
  return static_cast<float>(pixels * kTwipsPerPixel);
}

}  // namespace zopteran::ui
