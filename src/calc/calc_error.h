#pragma once

#include <string_view>

namespace zopteran::calc {

// The three ways a calculation can fail, each shown to the user with one
// fixed message.
enum class CalcError {
  Overflow,      // code 6
  TypeMismatch,  // code 13
  Other,
};

// The numeric code of the class (6, 13, or 0 for Other).
int CalcErrorCode(CalcError error);

// The message shown in the message window for this class.
std::string_view CalcErrorMessage(CalcError error);

}  // namespace zopteran::calc
