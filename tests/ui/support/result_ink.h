#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QString>

namespace zopteran::ui::testing {

// The dark pixels of a picture inside `area` (device pixels), cut to their
// bounding box; a null image when there are none. Text is black on the light
// result background, so half grey divides ink from paper.
inline QImage InkOf(const QImage& picture, const QRect& area) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  QRect box;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    }
  }
  if (box.isNull()) return {};
  QImage ink(box.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < box.height(); ++y) {
    for (int x = 0; x < box.width(); ++x) {
      ink.setPixel(x, y, qGray(image.pixel(box.x() + x, box.y() + y)) < 128 ? 0 : 255);
    }
  }
  return ink;
}

// The device-pixel rectangle of a label's picture that its text may take: the
// contents less the indent at the right, where results are aligned.
inline QRect TextRoomOf(const QLabel& label, double ratio) {
  const QRect room = label.contentsRect().adjusted(0, 0, -qMax(label.indent(), 0), 0);
  return QRect(
      QPoint(qRound(room.left() * ratio), qRound(room.top() * ratio)),
      QPoint(qRound((room.right() + 1) * ratio) - 1, qRound((room.bottom() + 1) * ratio) - 1));
}

// The ink of `text` in `font` as a label draws it right-aligned in its text
// room, on a picture wide enough that nothing is cut.
inline QImage WholeInk(const QLabel& label, const QString& text, const QFont& font, double ratio) {
  constexpr int kSpare = 600;  // logical pixels to the left of the label
  QImage picture((QSizeF(label.width() + kSpare, label.height()) * ratio).toSize(),
                 QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  picture.fill(label.palette().color(label.backgroundRole()));
  {
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(label.palette().color(label.foregroundRole()));
    QRect room = label.contentsRect().adjusted(0, 0, -qMax(label.indent(), 0), 0);
    room.translate(kSpare, 0);
    room.setLeft(0);
    painter.drawText(room, static_cast<int>(label.alignment()) | Qt::TextForceLeftToRight, text);
  }
  return InkOf(picture, picture.rect());
}

// Whether two ink pictures are the same but for a few pixels.
inline bool SameInk(const QImage& a, const QImage& b) {
  if (a.isNull() || b.isNull() || a.size() != b.size()) return false;
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
  }
  return differing <= 3;
}

// The point size, from the label's own down to `smallest` in half points,
// at which the label's picture shows its whole text; 0 when at none.
inline double WholeTextSize(QLabel& label, double smallest) {
  const QImage picture = label.grab().toImage();
  const double ratio = picture.devicePixelRatio();
  const QImage shown = InkOf(picture, TextRoomOf(label, ratio));
  for (double points = label.font().pointSizeF(); points >= smallest; points -= 0.5) {
    QFont font = label.font();
    font.setPointSizeF(points);
    if (SameInk(shown, WholeInk(label, label.text(), font, ratio))) return points;
  }
  return 0;
}

}  // namespace zopteran::ui::testing
