#include "ui/look/app_icon.h"

#include <QCoreApplication>
#include <QImage>
#include <cstdint>

namespace zopteran::ui {

namespace {

#include "ui/look/icons/window_icon_pixels.inc"

// The images are compiled in rather than read from files: the first image
// read of a run makes Qt look through its image-format plugins, which cost
// more than everything else the icon needs.
QPixmap PixmapOf(const std::uint32_t* pixels, int size) {
  const QImage image(reinterpret_cast<const uchar*>(pixels), size, size,
                     size * int(sizeof(std::uint32_t)), QImage::Format_ARGB32);
  return QPixmap::fromImage(image);  // a deep copy; the array stays read-only
}

}  // namespace

QPixmap AppIconPixmap() {
  return PixmapOf(kWindowIcon32, kWindowIcon32Size);
}

QIcon AppIcon() {
  // Built once per application and shared: the application and the main
  // window both carry it. The pixmaps go with the application object rather
  // than outliving it. Windows carry the 32 × 32 image and a 16 × 16 one for
  // title bars; the larger renderings are the desktop's, installed with the
  // desktop entry.
  static QIcon shared;
  if (shared.isNull()) {
    shared.addPixmap(AppIconPixmap());
    shared.addPixmap(PixmapOf(kWindowIcon16, kWindowIcon16Size));
    qAddPostRoutine([] { shared = QIcon(); });
  }
  return shared;
}

}  // namespace zopteran::ui
