#pragma once
// Registers the shop's turntable: the type names content and scenario scripts use, with
// their fields and operations.

namespace platform {
class Registry;
}

namespace platform::turntable {

void registerTypes(Registry& registry);

}  // namespace platform::turntable
