#pragma once
// The cross-promotion views and their feed host record, as the content names them.

namespace platform {
class Registry;
}

namespace game::promo {
void registerComponents(platform::Registry& registry);
}
