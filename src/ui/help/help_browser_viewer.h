#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/help/help_viewer.h"

class QTextBrowser;
class QUrl;

namespace zopteran::ui {

class HelpWindow;
class WebLinkOpener;

// Our own help window: an HTML help file with one anchor per topic number
// (<a name="1000">), shown in a separate top-level window that stays usable
// while any modal window of the program is up, with what help windows have:
// 目次 (the contents), 戻る and 進む through the topics seen (Alt+Left,
// Alt+Right, Backspace), 検索 in the topic shown (Ctrl+F, Enter for the next
// hit), and Esc to close. Links to topics of the same file are followed in
// the window; a web link (http, https) is handed to the desktop's browser,
// and the window's status line says so when no program opened it; nothing
// else is ever opened.
class HelpBrowserViewer : public HelpViewer {
 public:
  using ExternalOpener = std::function<void(const QUrl& url, const std::function<void()>& failed)>;

  HelpBrowserViewer();
  ~HelpBrowserViewer() override;
  HelpBrowserViewer(const HelpBrowserViewer&) = delete;
  HelpBrowserViewer& operator=(const HelpBrowserViewer&) = delete;

  void showTopic(QWidget* owner, const QString& helpFile, int topic) override;
  void close() override;

  // The help window, or nullptr before the first topic shown.
  QWidget* window() const;
  // The text view inside the help window, or nullptr before the first topic shown.
  QTextBrowser* browser() const;
  // The owner named by the latest topic shown.
  QWidget* owner() const { return owner_; }
  // What a web link is handed to (the desktop's browser through
  // WebLinkOpener unless replaced).
  void setExternalOpener(ExternalOpener opener);

 private:
  ExternalOpener opener_;
  std::unique_ptr<HelpWindow> window_;
  // After the window, so that a launcher still running ends before it.
  std::unique_ptr<WebLinkOpener> links_;
  QPointer<QWidget> owner_;
};

}  // namespace zopteran::ui
