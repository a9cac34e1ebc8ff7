#include "ui/help/help_browser_viewer.h"

#include <QDesktopServices>
#include <QUrl>
#include <utility>

#include "ui/help/help_window.h"

namespace zopteran::ui {

HelpBrowserViewer::HelpBrowserViewer()
    : opener_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {}
HelpBrowserViewer::~HelpBrowserViewer() = default;

void HelpBrowserViewer::showTopic(QWidget* owner, const QString& helpFile, int topic) {
  owner_ = owner;
  if (!window_) window_ = std::make_unique<HelpWindow>(opener_);
  window_->showTopic(owner, helpFile, topic);
}

void HelpBrowserViewer::close() {
  if (window_) window_->hide();
}

void HelpBrowserViewer::setExternalOpener(ExternalOpener opener) {
  opener_ = std::move(opener);
}

QWidget* HelpBrowserViewer::window() const {
  return window_.get();
}

QTextBrowser* HelpBrowserViewer::browser() const {
  return window_ ? window_->text() : nullptr;
}

}  // namespace zopteran::ui
