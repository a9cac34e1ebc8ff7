#pragma once

#include <QFont>
#include <functional>

namespace zopteran::ui {

// The layouts were measured for the design faces; a stand-in that runs wider
// or taller gets a smaller size of its face rather than losing part of a
// text. LargestFittingFace tries `face` at `start` points, then each half
// point smaller down to no less than `smallest`, and answers the first size
// at which `fits` holds. When none does, it answers the last size tried,
// marked as not fitting; a start below `smallest` tries nothing and answers
// `face` so. Each size other than the face's own is resolved for kanji as it
// is tried, since the text is drawn in the face that measured it.
struct FittingFace {
  QFont font;
  bool fits = false;
};

inline constexpr double kFittingStepPoints = 0.5;

FittingFace LargestFittingFace(const QFont& face, double start, double smallest,
                               const std::function<bool(const QFont&)>& fits);

}  // namespace zopteran::ui
