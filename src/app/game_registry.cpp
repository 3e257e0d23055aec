#include "app/game_registry.h"

#include "platform/content/registry.h"

namespace app {

void registerGameComponents(platform::Registry& registry) {
    (void)registry;  // each game folder's registerComponents joins here as it lands
}

}  // namespace app
