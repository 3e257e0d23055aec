#pragma once
// Registers on-screen controls: the type names content and scenario scripts use, with
// their fields and operations.

namespace platform {
class Registry;
}

namespace platform::input {

void registerTypes(Registry& registry);

}  // namespace platform::input
