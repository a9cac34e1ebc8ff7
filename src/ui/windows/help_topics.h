#pragma once

namespace zopteran::ui {

// The context numbers of the help file's topics, as the help file knows them.
enum HelpContext : int {
  kHelpContents = 1000,    // the Help menu and the settings window's ？ button
  kHelpMainWindow = 4000,  // F1 in the main window
  kHelpDayView = 5000,     // F1 in the day view
  kHelpSettings = 10000,   // F1 on any field or button of the settings window
};

// The property of a widget that names the help topic for F1 on it or on any
// widget inside it.
inline constexpr char kHelpContextProperty[] = "helpContext";

}  // namespace zopteran::ui
