#pragma once
// Registers animal characters and their pickups: the type names content and scenario
// scripts use, with their fields and operations.

namespace platform {
class Registry;
}

namespace platform::character {

void registerTypes(Registry& registry);

}  // namespace platform::character
