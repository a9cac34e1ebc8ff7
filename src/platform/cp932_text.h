#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zopteran::platform {

// `utf8` in code page 932 as Japanese Windows maps it (Windows-31J), the
// encoding of files written by programs of that system: an ASCII text as
// it stands. Nullopt when the text would not come back as itself: a
// character has no place in code page 932 (or is mapped to another one
// that reads back differently, as U+2212 MINUS SIGN to the full-width
// hyphen-minus), the text is not valid UTF-8, or its bytes in code page
// 932 are valid UTF-8, as which a read would take them.
std::optional<std::string> Cp932FromUtf8(std::string_view utf8);

}  // namespace zopteran::platform
