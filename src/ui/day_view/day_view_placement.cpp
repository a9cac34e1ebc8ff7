#include "ui/day_view/day_view_placement.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

#include "ui/windows/frame_margins.h"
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
  // Its frame as the window manager will draw it, known before it shows.
  const QMargins margins = FrameMarginsOf(window);
  const QRect ownerFrame = owner.frameGeometry();
  QRect frame = FrameBeside(kRule, ownerFrame, window.size().grownBy(margins), available);
  window.resize(frame.marginsRemoved(margins).size());
  const QSize kept = window.size().grownBy(margins);
  // Kept larger than asked by its minimum size: placed again at that size.
  if (kept != frame.size()) frame = FrameBeside(kRule, ownerFrame, kept, available);
  PlaceFrame(window, QRect(frame.topLeft(), kept), margins);
}

}  // namespace zopteran::ui
