#pragma once
// The one place that registers every component type of the game with the engine, and the
// set-up every program gives a new engine: the engine layer's types and phases, then the
// game's types, folder by folder.

#include <ostream>

namespace platform {
class Engine;
class Registry;
}  // namespace platform

namespace app {

void registerGameComponents(platform::Registry& registry);

// False, after writing each registration error to `err`, when a type name was taken twice:
// the program does not start.
bool setUpEngine(platform::Engine& engine, std::ostream& err);

}  // namespace app
