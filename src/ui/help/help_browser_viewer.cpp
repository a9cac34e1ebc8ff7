#include "ui/help/help_browser_viewer.h"

#include <QUrl>
#include <utility>

#include "ui/help/help_window.h"
#include "ui/help/web_link_opener.h"

namespace zopteran::ui {

HelpBrowserViewer::HelpBrowserViewer() : links_(std::make_unique<WebLinkOpener>()) {
  opener_ = [links = links_.get()](const QUrl& url, const std::function<void()>& failed) {
    links->open(url, failed);
  };
}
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
