#pragma once
// The desktop player: the game in a window. It opens the window, starts the engine on the
// real clock with the player's own store, loads the first scene of the build list and
// runs frames — events into Input, the frame, the picture, the swap — until the window
// closes or the game quits. Sound pauses while the window has lost the focus.

#include "app/runner/options.h"

#include <iosfwd>
#include <optional>

namespace app {

// The exit code; empty when no window could be opened (the reason is in err), so the
// caller can fall back to the headless demo.
std::optional<int> runDesktopPlayer(const ProgramOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
