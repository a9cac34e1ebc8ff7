#pragma once

#include <QColor>

class QPalette;

namespace zopteran::ui {

// The contrast of two colours as WCAG 2 defines it, from 1 (the same
// luminance) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour for links on a page of the palette's Base colour: the palette's
// own Link colour when it stands out from the page by at least 4.5:1 (WCAG's
// minimum for text), else a blue that does, else black or white. A dark
// desktop scheme without a link colour of its own leaves Qt's pure blue on
// a near-black page, which hardly reads.
QColor ReadableLinkColour(const QPalette& palette);

}  // namespace zopteran::ui
