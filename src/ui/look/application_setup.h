#pragma once

namespace zopteran::ui {

// What every window expects of the application object before the first of
// them is built: the stand-ins for the window fonts, the Japanese application
// font, Qt's own texts in Japanese, the program icon and the style. Call once, right after the
// QApplication exists.
void SetUpApplication();

}  // namespace zopteran::ui
