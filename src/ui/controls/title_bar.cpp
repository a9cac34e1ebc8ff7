#include "ui/controls/title_bar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

namespace zopteran::ui {

namespace {

class TitleBarKeeper : public QObject {
 public:
  TitleBarKeeper(QWidget& window, platform::TitleBar titleBar)
      : QObject(&window), window_(window), titleBar_(titleBar) {
    window.installEventFilter(this);
    if (window.testAttribute(Qt::WA_WState_Created)) ask();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::WinIdChange) ask();
    return QObject::eventFilter(watched, event);
  }

 private:
  void ask() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || window_.internalWinId() == 0) return;
    platform::AskForTitleBar(x11->connection(), static_cast<std::uint32_t>(window_.internalWinId()),
                             titleBar_);
  }

  QWidget& window_;
  platform::TitleBar titleBar_;
};

}  // namespace

void KeepTitleBar(QWidget& window, platform::TitleBar titleBar) {
  new TitleBarKeeper(window, titleBar);  // the window owns it
}

}  // namespace zopteran::ui
