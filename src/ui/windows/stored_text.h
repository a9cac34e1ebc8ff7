#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zopteran::ui {

// The text a field shows for a value's bytes as the settings file holds them,
// in UTF-8 as the value store holds a field's text. The bytes are taken as
// UTF-8 when they are valid UTF-8, else as code page 932 (Windows-31J), in
// which Japanese Windows wrote its files. A byte or pair that code page 932
// leaves undefined shows as U+FFFD.
std::string Utf8FromFileBytes(std::string_view bytes);

// A text the value store holds (UTF-8) as a field shows it. Unlike
// QString::fromStdString, a byte order mark at the start is kept: it is part
// of the value.
QString FieldTextFromUtf8(std::string_view utf8);

}  // namespace zopteran::ui
