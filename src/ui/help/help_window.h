#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class QAction;
class QEvent;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTextBrowser;
class QToolBar;
class QUrl;
class QWindow;

namespace zopteran::ui {

class HelpText;

// The help window. Qt keeps every window outside an application-modal
// window's family from taking input, so while a modal window is up the help
// window makes itself transient for it; otherwise it is transient for its
// owner, the main window.
class HelpWindow : public QWidget {
 public:
  // Hands a web link on; calls `failed` (at once or later) when no program
  // took it.
  using ExternalOpener = std::function<void(const QUrl& url, const std::function<void()>& failed)>;

  // `opener` is what a web link is handed to; it must outlive the window.
  explicit HelpWindow(const ExternalOpener& opener);

  QTextBrowser* text() const;

  // Loads `helpFile` and shows its topic `topic` for `owner`, bringing the
  // window up where it is not.
  void showTopic(QWidget* owner, const QString& helpFile, int topic);

 protected:
  bool event(QEvent* event) override;

 private:
  // A place seen in the help: the text cursor's position (which names the
  // topic) and how far the view is scrolled.
  struct Place {
    int position = 0;
    int scroll = 0;
  };

  void load(const QString& helpFile);
  void goTo(const QString& anchor);
  void step(int by);
  Place here() const;
  void showPlace(const Place& place);
  void updateSteps();
  void followLink(const QUrl& url);
  void tellNotOpened(const QUrl& url);
  void followModal();
  QToolBar* makeToolBar();
  std::pair<int, int> currentTopic() const;
  void findInTopic(bool next);
  void placeOnOwnersScreen();
  QWindow* ownerWindow() const;

  const ExternalOpener& opener_;
  HelpText* text_ = nullptr;
  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
  QLineEdit* find_ = nullptr;
  QLabel* findStatus_ = nullptr;
  QStatusBar* status_ = nullptr;  // shown only while it has something to say
  QPointer<QWidget> owner_;
  QMetaObject::Connection watch_;
  std::vector<Place> places_;  // the places seen, for 戻る and 進む
  std::size_t here_ = 0;
  bool loaded_ = false;
  bool placed_ = false;
  QPointer<QWidget> placedFor_;  // the window it was last placed beside
  QRect leftAt_;                 // its frame where it was put, or the user left it
};

}  // namespace zopteran::ui
