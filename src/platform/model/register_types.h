#pragma once
// Registers creature models and grass fields: the type names content and scenario scripts use,
// with their fields and operations.

namespace platform {
class Registry;
}

namespace platform::model {

void registerTypes(Registry& registry);

}  // namespace platform::model
