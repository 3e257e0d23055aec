#pragma once
// Registers cameras and what the world looks like: the type names content and scenario
// scripts use, with their fields and operations.

namespace platform {
class Registry;
}

namespace platform::render {

void registerTypes(Registry& registry);

}  // namespace platform::render
