#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zopteran::ui {

// The text a field shows for a value's bytes as the settings file holds them:
// UTF-8 when the bytes are valid UTF-8, else code page 932 (Windows-31J), in
// which Japanese Windows wrote its files. A byte or pair that code page 932
// leaves undefined shows as U+FFFD.
QString TextFromStoredBytes(std::string_view bytes);

// The same text as UTF-8, as the value store holds a field's text.
std::string ShownStoredText(const std::string& bytes);

// A text the value store holds (UTF-8) as a field shows it. Unlike
// QString::fromStdString, a byte order mark at the start is kept: it is part
// of the value.
QString FieldTextOf(std::string_view utf8);

}  // namespace zopteran::ui
