#pragma once

namespace zopteran::ui {

// What Qt reads as the application object is made, set before it exists (a
// thread of the program's may run as soon as it does): menu bars stay in
// their windows, laid out with them. A desktop's global menu would take the
// main window's bar away from under its title, and asking the session bus
// whether one runs would cost every start a round trip.
void SetApplicationAttributes();

// What every window expects of the application object before the first of
// them is built: the stand-ins for the window fonts, the Japanese application
// font, Qt's own texts in Japanese, the program icon and the style. Call once, right after the
// QApplication exists.
void SetUpApplication();

}  // namespace zopteran::ui
