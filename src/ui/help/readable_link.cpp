#include "ui/help/readable_link.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace zopteran::ui {
namespace {

constexpr double kReadable = 4.5;

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
  const double first = RelativeLuminance(a);
  const double second = RelativeLuminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor ReadableLinkColour(const QPalette& palette) {
  const QColor page = palette.color(QPalette::Base);
  // A deep blue for light pages, a pale one for dark pages: both still read
  // as links.
  for (const QColor& link :
       {palette.color(QPalette::Link), QColor(0x00, 0x47, 0xab), QColor(0x8a, 0xb4, 0xf8)}) {
    if (ContrastRatio(link, page) >= kReadable) return link;
  }
  const QColor black(Qt::black);
  const QColor white(Qt::white);
  return ContrastRatio(black, page) >= ContrastRatio(white, page) ? black : white;
}

}  // namespace zopteran::ui
