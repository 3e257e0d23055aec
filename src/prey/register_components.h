#pragma once
// The animals that live by themselves — health, strikes, prey behaviour and its tuning —
// for the game's one registration place.

namespace platform {
class Registry;
}

namespace game::prey {
void registerComponents(platform::Registry& registry);
}
