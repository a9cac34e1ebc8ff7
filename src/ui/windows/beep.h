#pragma once

#include <functional>

namespace zopteran::ui {

// The system's default beep, behind a hook so that tests can count beeps
// instead of hearing them.
void Beep();

// Replaces the beep; an empty hook restores the system beep. Returns the
// hook that was in place.
std::function<void()> SetBeepHook(std::function<void()> hook);

}  // namespace zopteran::ui
