#include "ui/windows/keep_clear.h"

#include <QVariant>
#include <QWidget>

namespace zopteran::ui {
namespace {

constexpr char kProperty[] = "zopteranKeepClear";

}  // namespace

void MarkKeepClear(QWidget& control) {
  control.setProperty(kProperty, true);
}

QRect KeepClearOf(const QWidget& window) {
  QRect clear;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->property(kProperty).toBool()) continue;
    clear |= QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
  }
  return clear;
}

}  // namespace zopteran::ui
