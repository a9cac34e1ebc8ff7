#pragma once

namespace zopteran::ui {

// Hides every modal window that is up, the one on top first, whatever its
// buttons would say: a window that refuses Esc and close requests is put
// away all the same. Each waiting exec() returns once control is back in
// its event loop. For the end of the program, which no window may hold.
void PutAwayModalWindows();

}  // namespace zopteran::ui
