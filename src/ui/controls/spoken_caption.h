#pragma once

#include <QString>
#include <QStringList>

namespace zopteran::ui {

// A caption as a screen reader should say it. Half-width katakana take their
// full-width form ("ｱｸｾｽ" reads "アクセス"); blanks that only space out the
// characters of a word go ("昼         間", "現  在"); any other run of blanks
// counts as one, and none stand at the ends. Other characters stay as they
// are: "～" and "？" are read for what they mean, which their ASCII forms
// ("~", "?") would not be.
QString SpokenCaption(const QString& caption);

// An accessible name from the captions that place a control (its frame, its
// row, its column, its unit), each spoken as above and joined by one blank;
// empty captions are left out.
QString SpokenName(const QStringList& captions);

}  // namespace zopteran::ui
