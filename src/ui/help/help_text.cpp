#include "ui/help/help_text.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>
#include <QVariant>
#include <algorithm>

namespace zopteran::ui {

QVariant HelpText::loadResource(int, const QUrl&) {
  return {};
}

void HelpText::updateMargins() {
  QTextFrame* root = document()->rootFrame();
  QTextFrameFormat format = root->frameFormat();
  const int room = viewport()->height();
  if (format.bottomMargin() != room || format.topMargin() != kHelpTextMargin) {
    format.setTopMargin(kHelpTextMargin);
    format.setLeftMargin(kHelpTextMargin);
    format.setRightMargin(kHelpTextMargin);
    format.setBottomMargin(room);
    root->setFrameFormat(format);
  }
}

void HelpText::resizeEvent(QResizeEvent* event) {
  QTextBrowser::resizeEvent(event);
  updateMargins();
}

// With no link chosen yet, Qt starts from the file's start, so the search is
// given a start at the top of the view (or, backwards, at its bottom).
bool HelpText::focusNextPrevChild(bool next) {
  if (!textCursor().hasSelection()) {
    const QPoint corner = next ? QPoint(0, 0) : QPoint(viewport()->width(), viewport()->height());
    const int at = cursorForPosition(corner).position();
    QTextCursor from(document());
    from.setPosition(next ? std::max(0, at - 1) : at);
    from.setPosition(next ? at : std::min(at + 1, document()->characterCount() - 1),
                     QTextCursor::KeepAnchor);
    setTextCursor(from);
  }
  return QTextBrowser::focusNextPrevChild(next);
}

QTextBlock AnchorBlock(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(name)) return block;
    }
  }
  return {};
}

std::pair<int, int> TopicAround(const QTextDocument& document, int position) {
  int first = 0;
  int last = document.characterCount();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() != 2) continue;
    if (block.position() > position) {
      last = block.position();
      break;
    }
    first = block.position();
  }
  return {first, last};
}

}  // namespace zopteran::ui
