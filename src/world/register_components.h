#pragma once
// The world's props and camera rigs, for the game's one registration place.

namespace platform {
class Registry;
}

namespace game::world {
void registerComponents(platform::Registry& registry);
}
