#pragma once
// Registers bursts of particles: the type names content and scenario scripts use,
// with their fields and operations.

namespace platform {
class Registry;
}

namespace platform::effects {

void registerTypes(Registry& registry);

}  // namespace platform::effects
