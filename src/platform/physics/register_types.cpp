/*
 * Adds the Collider type to the registry by calling Collider's own registration function.
 */
#include "platform/physics/register_types.h"

#include "platform/content/registry.h"
#include "platform/physics/collider.h"

namespace platform::physics {

void registerTypes(Registry& registry) {
    Collider::registerType(registry);
}

}  // namespace platform::physics
