#pragma once
// The front-end components the content may name.

namespace platform {
class Registry;
}

namespace game::frontend {
void registerComponents(platform::Registry& registry);
}
