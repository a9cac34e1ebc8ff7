#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

namespace zopteran::ui {

// What the program's own controls tell a screen reader beyond Qt's defaults.
// Qt takes a button whose exclusivity is kept by hand (OptionButton) for a
// check box, and has no notion of a label that is a named value, of a
// window that is an alert, or of a plain widget that is a window; a control marked here is given an
// interface that says so. A control is marked by what it is, not by its class, so that this file
// knows none of the controls and windows built on it.

// Makes `button` one button of an option pair: a radio button, checked or
// not, that an action chooses as a click would. Mark it as it is built,
// before its first interface is asked for.
void MarkOptionButton(QAbstractButton* button);

// Makes `window` an alert, whose text a screen reader reads as it appears.
// Mark it as it is built, before its first interface is asked for.
void MarkAlertWindow(QWidget* window);

// Makes `window`, a plain widget shown as a window of its own, a window to a
// screen reader too (Qt tells it as a filler, a part of some other window).
// Mark it as it is built, before its first interface is asked for.
void MarkPlainWindow(QWidget* window);

// Makes `label` a read-only value named `name`: the name says what the value
// is, the label's text is its value and its accessible text.
void MarkValueLabel(QLabel* label, const QString& name);

}  // namespace zopteran::ui
