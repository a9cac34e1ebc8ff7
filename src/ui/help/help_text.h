#pragma once

#include <QTextBlock>
#include <QTextBrowser>
#include <utility>

class QResizeEvent;
class QTextDocument;
class QUrl;
class QVariant;

namespace zopteran::ui {

// The margin round the help text, in pixels.
inline constexpr int kHelpTextMargin = 10;

// A text view that loads nothing on its own: images, style sheets and other
// documents named by the help file stay unread, so the viewer touches no file
// but the help file itself.
class HelpText : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int type, const QUrl& name) override;

  // A margin round the text, and room below the last line equal to the
  // view's height, so that every topic, the last one included, can be
  // brought to the top.
  void updateMargins();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Tab goes to the first link in view, not to the first of the file.
  bool focusNextPrevChild(bool next) override;
};

// The block that holds the anchor `name`; invalid when there is none.
QTextBlock AnchorBlock(const QTextDocument& document, const QString& name);

// The positions [first, last) of the topic that holds `position`: from its
// <h2> heading to the next. Text before the first heading is a topic of
// its own.
std::pair<int, int> TopicAround(const QTextDocument& document, int position);

}  // namespace zopteran::ui
