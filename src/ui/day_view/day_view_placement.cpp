#include "ui/day_view/day_view_placement.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

#include "ui/windows/open_beside.h"

namespace zopteran::ui {
namespace {

constexpr BesideRule kRule = BesideRule::kAnySideOrLeastCovering;

}  // namespace

void PlaceBeside(QWidget& window, const QWidget& owner) {
  const QScreen* screen = owner.screen();
  const QRect available = screen ? screen->availableGeometry() : owner.frameGeometry();
  // The size it shows at, with its latest texts.
  if (QLayout* layout = window.layout()) layout->activate();
  // Before its first showing a window knows no frame of its own: the owner's
  // frame margins stand in for it.
  const QSize margins = window.isVisible() ? window.frameGeometry().size() - window.size()
                                           : owner.frameGeometry().size() - owner.size();
  QRect frame = FrameBeside(kRule, owner.frameGeometry(), window.size() + margins, available);
  window.resize(frame.size() - margins);
  const QSize kept = window.size() + margins;
  // Kept larger than asked by its minimum size: placed again at that size.
  if (kept != frame.size()) frame = FrameBeside(kRule, owner.frameGeometry(), kept, available);
  // move() places the frame's top-left corner of a top-level window.
  window.move(frame.topLeft());
}

}  // namespace zopteran::ui
