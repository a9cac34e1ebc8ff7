#include "ui/app_icon.h"

#include <QCoreApplication>

// Resources of a static library are registered by hand; the macro has to
// stand outside any namespace.
static void InitAppIconResources() {
  Q_INIT_RESOURCE(app_icon);
}

namespace zopteran::ui {

namespace {
void EnsureResources() {
  static const bool registered = [] {
    InitAppIconResources();
    return true;
  }();
  (void)registered;
}
}  // namespace

QPixmap AppIconPixmap() {
  EnsureResources();
  return QPixmap(QStringLiteral(":/zopteran/icons/zopteran-32.xpm"));
}

QIcon AppIcon() {
  // Built once per application and shared: the application and the main
  // window both carry it. The pixmaps go with the application object rather
  // than outliving it. Windows carry the 32 × 32 image and a 16 × 16 one for
  // title bars; the larger renderings are the desktop's, installed with the
  // desktop entry, and decoding them here only slowed the start.
  static QIcon shared;
  if (shared.isNull()) {
    EnsureResources();
    shared.addPixmap(AppIconPixmap());
    for (int size : {16}) {
      shared.addFile(QStringLiteral(":/zopteran/icons/zopteran-%1.png").arg(size),
                     QSize(size, size));
    }
    qAddPostRoutine([] { shared = QIcon(); });
  }
  return shared;
}

}  // namespace zopteran::ui
