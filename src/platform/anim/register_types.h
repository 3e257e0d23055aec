#pragma once
// Registers animation states, poses and fades: the type names content and scenario scripts
// use, with their fields and operations.

namespace platform {
class Registry;
}

namespace platform::anim {

void registerTypes(Registry& registry);

}  // namespace platform::anim
