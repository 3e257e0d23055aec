#include "world/destroy_obj.h"

#include "platform/content/registry.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"

#include <cmath>

namespace game {

void DestroyObj::update() {
    timer -= static_cast<float>(engine().deltaTime());
    // A timer that is not a number never runs down: it counts as run down.
    if ((timer <= 0 || std::isnan(timer)) && !gameObject().isDestroyRequested()) engine().destroy(gameObject());
}

void DestroyObj::registerType(platform::Registry& registry) {
    registry.component<DestroyObj>("DestroyObj").field("timer", &DestroyObj::timer);
}

}  // namespace game
