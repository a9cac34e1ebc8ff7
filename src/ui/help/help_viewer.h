#pragma once

class QString;
class QWidget;

namespace zopteran::ui {

// What the program asks of whatever shows its help file; tests put a
// recorder here.
class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  // Shows the topic numbered `topic` of `helpFile` (its general topic when
  // the file has no such topic) for `owner`, the main window.
  virtual void showTopic(QWidget* owner, const QString& helpFile, int topic) = 0;
  // Closes the help, if it is up.
  virtual void close() = 0;
};

}  // namespace zopteran::ui
