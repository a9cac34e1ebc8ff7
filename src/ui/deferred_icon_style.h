#pragma once

#include <QProxyStyle>

namespace zopteran::ui {

// The platform's style, except that its standard icons are produced when they
// are first drawn or measured rather than when a widget asks for them. The
// menu bar asks for its overflow arrow as it is built, and producing that
// image is the first image read of the run, which makes Qt load its
// image-format plugins; the arrow itself is never needed while the menu fits.
class DeferredIconStyle : public QProxyStyle {
  Q_OBJECT

 public:
  DeferredIconStyle() = default;

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace zopteran::ui
