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
  // window both carry it, and each build decodes every rendering again. The
  // pixmaps go with the application object rather than outliving it.
  static QIcon shared;
  if (shared.isNull()) {
    EnsureResources();
    shared.addPixmap(AppIconPixmap());
    for (int size : {16, 48, 64, 128, 256}) {
      shared.addFile(QStringLiteral(":/zopteran/icons/zopteran-%1.png").arg(size),
                     QSize(size, size));
    }
    qAddPostRoutine([] { shared = QIcon(); });
  }
  return shared;
}

}  // namespace zopteran::ui
