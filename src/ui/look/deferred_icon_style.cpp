#include "ui/look/deferred_icon_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <optional>

namespace zopteran::ui {

namespace {

// Stands for one standard icon and asks the style's base style for it the
// first time the icon is used in any way.
class DeferredStandardIcon : public QIconEngine {
 public:
  DeferredStandardIcon(const DeferredIconStyle* style, QStyle::StandardPixmap which,
                       const QStyleOption* option, const QWidget* widget)
      : style_(style), which_(which), widget_(widget) {
    // The overflow arrows read only the generic part of an option.
    if (option) option_ = *option;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // `size` is already in device pixels: the icon must not scale it again.
    return resolved().pixmap(size, 1.0, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return resolved().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return resolved().availableSizes(mode, state);
  }
  void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
    resolved().addPixmap(pixmap, mode, state);
  }
  void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode,
               QIcon::State state) override {
    resolved().addFile(fileName, size, mode, state);
  }
  QString iconName() override { return resolved().name(); }
  bool isNull() override { return resolved().isNull(); }
  QString key() const override { return QStringLiteral("DeferredStandardIcon"); }
  QIconEngine* clone() const override { return new DeferredStandardIcon(*this); }

 private:
  QIcon& resolved() {
    if (!icon_) {
      // The style may have gone since; the application's present one then
      // stands in for it, and without an application there is no picture.
      const QStyle* style = style_ ? style_->baseStyle() : QApplication::style();
      icon_ = style ? style->standardIcon(which_, option_ ? &*option_ : nullptr, widget_.data())
                    : QIcon();
    }
    return *icon_;
  }

  QPointer<const DeferredIconStyle> style_;
  QStyle::StandardPixmap which_;
  std::optional<QStyleOption> option_;
  QPointer<const QWidget> widget_;
  std::optional<QIcon> icon_;
};

}  // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
  if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton) {
    return QProxyStyle::standardIcon(which, option, widget);
  }
  return QIcon(new DeferredStandardIcon(this, which, option, widget));
}

}  // namespace zopteran::ui
