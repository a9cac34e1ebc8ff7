#pragma once

#include <QString>
#include <string_view>

namespace zopteran::ui {

// The text a field shows for a value's bytes as the settings file holds them:
// UTF-8 when the bytes are valid UTF-8, else code page 932 (Windows-31J), in
// which Japanese Windows wrote its files. A byte or pair that code page 932
// leaves undefined shows as U+FFFD.
QString TextFromStoredBytes(std::string_view bytes);

}  // namespace zopteran::ui
