#pragma once
// Registers walkable surfaces and the agents that walk them: the type names content and scenario scripts use,
// with their fields and operations.

namespace platform {
class Registry;
}

namespace platform::nav {

void registerTypes(Registry& registry);

}  // namespace platform::nav
