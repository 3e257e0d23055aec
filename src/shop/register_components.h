#pragma once
// The shop and economy components the content may name.

namespace platform {
class Registry;
}

namespace game::shop {
void registerComponents(platform::Registry& registry);
}
