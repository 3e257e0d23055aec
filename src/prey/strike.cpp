/*
 * Registers Strike as a component and exposes its damage as a named field.
 */
#include "prey/strike.h"

#include "platform/content/registry.h"

namespace game {

void Strike::registerType(platform::Registry& registry) {
    registry.component<Strike>("Strike").field("damage", &Strike::damage);
}

}  // namespace game
