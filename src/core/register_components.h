#pragma once
// The sound manager's component types, for the game's one registration place.

namespace platform {
class Registry;
}

namespace game::core {
void registerComponents(platform::Registry& registry);
}
