#pragma once

#include <QPointer>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QTextBrowser;
class QUrl;
class QWidget;

namespace zopteran::platform {

// The two requests the program makes of its help viewer.
enum class HelpCommand { Context = 1, Quit = 2 };

// The seam between the program and whatever shows its help file; tests put
// a recorder here. The result of a call is never examined, so there is none.
class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  // Context: open `helpFile` at the topic numbered `data`. Quit: close the
  // viewer (`data` is unused). `owner` is the main window on every call.
  virtual void call(QWidget* owner, const QString& helpFile, HelpCommand command, quint32 data) = 0;
};

// Our own help window: an HTML help file with one anchor per topic number
// (<a name="1000">), shown in a separate top-level window that stays usable
// while any modal window of the program is up, with what help windows have:
// 目次 (the contents), 戻る and 進む through the topics seen (Alt+Left,
// Alt+Right, Backspace), 検索 in the topic shown (Ctrl+F, Enter for the next
// hit), and Esc to close. Links to topics of the same file are followed in
// the window; a web link (http, https) is handed to the desktop's browser;
// nothing else is ever opened.
class HelpBrowserViewer : public HelpViewer {
 public:
  using ExternalOpener = std::function<void(const QUrl&)>;

  HelpBrowserViewer();
  ~HelpBrowserViewer() override;
  HelpBrowserViewer(const HelpBrowserViewer&) = delete;
  HelpBrowserViewer& operator=(const HelpBrowserViewer&) = delete;

  void call(QWidget* owner, const QString& helpFile, HelpCommand command, quint32 data) override;

  // The help window, or nullptr before the first Context call.
  QWidget* window() const;
  // The text view inside the help window, or nullptr before the first Context call.
  QTextBrowser* browser() const;
  // The owner named by the latest call.
  QWidget* owner() const { return owner_; }
  // What a web link is handed to (the desktop's browser unless replaced).
  void setExternalOpener(ExternalOpener opener);

 private:
  class Window;

  ExternalOpener opener_;
  std::unique_ptr<Window> window_;
  QPointer<QWidget> owner_;
};

}  // namespace zopteran::platform
