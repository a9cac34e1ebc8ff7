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

inline QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
               TwipsToPixels(height));
}

inline QSize TwipsSize(int width, int height) {
  return QSize(TwipsToPixels(width), TwipsToPixels(height));
}

inline float PixelsToTwips(int pixels) {
  return static_cast<float>(pixels * kTwipsPerPixel);
}

}  // namespace zopteran::ui
