#pragma once

class QWidget;

namespace zopteran::ui {

// Moves `window`, a top-level window not shown or shown, beside `owner` on
// the owner's screen by the day view's rule (BesideRule::kAnySideOrLeastCovering),
// made smaller when that screen is.
void PlaceBeside(QWidget& window, const QWidget& owner);

}  // namespace zopteran::ui
