#pragma once
// Registers sound sources: the type names content and scenario scripts use, with their
// fields and operations.

namespace platform {
class Registry;
}

namespace platform::audio {

void registerTypes(Registry& registry);

}  // namespace platform::audio
