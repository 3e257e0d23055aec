#pragma once
// Registers screen layout and widgets: the type names content and scenario scripts use,
// with their fields and operations.

namespace platform {
class Registry;
}

namespace platform::ui {

void registerTypes(Registry& registry);

}  // namespace platform::ui
