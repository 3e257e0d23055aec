#pragma once
// The advert and analytics components the content may name.

namespace platform {
class Registry;
}

namespace game::ads {
void registerComponents(platform::Registry& registry);
}
