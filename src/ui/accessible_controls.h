#pragma once

#include <QString>

class QLabel;

namespace zopteran::ui {

// What the program's own controls tell a screen reader beyond Qt's defaults.
// Qt takes an option button whose exclusivity is kept by hand (OptionButton)
// for a check box, and has no notion of a label that is a named value or of
// a window that is an alert; the interfaces installed here say so. Safe to
// call more than once; controls call it before their first interface is
// asked for.
void InstallAccessibleControls();

// Makes `label` a read-only value named `name`: the name says what the value
// is, the label's text is its value and its accessible text.
void MarkValueLabel(QLabel* label, const QString& name);

}  // namespace zopteran::ui
