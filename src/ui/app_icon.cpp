#include "ui/app_icon.h"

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
  EnsureResources();
  QIcon icon;
  icon.addPixmap(AppIconPixmap());
  for (int size : {16, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/zopteran/icons/zopteran-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace zopteran::ui
