#pragma once
// The level-play components and records the content may name.

namespace platform {
class Registry;
}

namespace game::level {
void registerComponents(platform::Registry& registry);
}
