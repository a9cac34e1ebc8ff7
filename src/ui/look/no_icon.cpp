#include "ui/look/no_icon.h"

#include <QIconEngine>
#include <QPixmap>

namespace zopteran::ui {

namespace {

class NoPictureEngine : public QIconEngine {
 public:
  void paint(QPainter*, const QRect&, QIcon::Mode, QIcon::State) override {}
  QPixmap pixmap(const QSize&, QIcon::Mode, QIcon::State) override { return {}; }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("NoPictureEngine"); }
  QIconEngine* clone() const override { return new NoPictureEngine; }
};

}  // namespace

QIcon NoIcon() {
  return QIcon(new NoPictureEngine);
}

}  // namespace zopteran::ui
