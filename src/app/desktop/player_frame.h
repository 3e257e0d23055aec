#pragma once
// One frame of the desktop player's game: a whole frame, or — while a full-screen advert
// pauses the game, as a phone pauses the app under one — a paused frame, in which the
// picture is drawn and the advert networks (on the engine's unscaled clock) count down,
// but game time stands still and the game runs nothing.

namespace platform {
class Engine;
}

namespace app {

// True when the frame was a paused one.
bool runPlayerFrame(platform::Engine& engine);

}  // namespace app
