#pragma once
// Registers trigger and solid volumes: the type names content and scenario scripts use,
// with their fields and operations.

namespace platform {
class Registry;
}

namespace platform::physics {

void registerTypes(Registry& registry);

}  // namespace platform::physics
