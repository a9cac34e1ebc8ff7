#pragma once

#include <QProxyStyle>

namespace zopteran::ui {

// The platform's style, except that the toolbar and menu bar overflow arrows
// are produced when they are first used rather than when a widget asks for
// them. The menu bar asks for its arrow as it is built, and producing that
// image is the first image read of the run, which makes Qt load its
// image-format plugins; the arrow itself is never needed while the menu fits.
// Every other standard icon comes straight from the platform's style.
class DeferredIconStyle : public QProxyStyle {
  Q_OBJECT

 public:
  DeferredIconStyle() = default;

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

}  // namespace zopteran::ui
