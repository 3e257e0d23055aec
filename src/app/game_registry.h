#pragma once
// The one place that registers every component type of the game with the engine.

namespace platform {
class Registry;
}

namespace app {
void registerGameComponents(platform::Registry& registry);
}
