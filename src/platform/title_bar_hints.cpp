#include "platform/title_bar_hints.h"

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>

#include "platform/window_reports.h"

namespace zopteran::platform {

namespace {

// The Motif window manager hints: five 32-bit values, of which the first
// says which of the next two count.
constexpr std::uint32_t kHintsFunctions = 1;
constexpr std::uint32_t kHintsDecorations = 2;
constexpr std::uint32_t kFunctionMove = 4;
constexpr std::uint32_t kFunctionMinimise = 8;
constexpr std::uint32_t kFunctionClose = 32;
constexpr std::uint32_t kDecorationBorder = 2;
constexpr std::uint32_t kDecorationTitle = 8;
constexpr std::uint32_t kDecorationMenu = 16;
constexpr std::uint32_t kDecorationMinimise = 32;

using MotifHints = std::array<std::uint32_t, 5>;

// Neither resizing nor maximising for any window: none of them can change
// its size. Qt writes a title bar it was asked to customise with the
// functions alone, which leaves the decorations to the window manager, and
// most then draw every box.
MotifHints HintsFor(TitleBar titleBar) {
  switch (titleBar) {
    case TitleBar::MinimiseAndClose:
      return {kHintsFunctions | kHintsDecorations,
              kFunctionMove | kFunctionMinimise | kFunctionClose,
              kDecorationBorder | kDecorationTitle | kDecorationMenu | kDecorationMinimise, 0, 0};
    case TitleBar::CaptionOnly:
      return {kHintsFunctions | kHintsDecorations, kFunctionMove,
              kDecorationBorder | kDecorationTitle, 0, 0};
  }
  std::abort();
}

}  // namespace

void AskForTitleBar(xcb_connection_t* connection, std::uint32_t window, TitleBar titleBar) {
  if (!connection || window == 0) return;
  // The name the shared asker asked for with its others at the start.
  const xcb_atom_t hints = SharedX11WindowAsker(connection).atom(X11WindowAsker::kMotifHints);
  if (hints == XCB_ATOM_NONE) return;
  const MotifHints values = HintsFor(titleBar);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, hints, hints, 32,
                      static_cast<std::uint32_t>(values.size()), values.data());
  xcb_flush(connection);
}

}  // namespace zopteran::platform
