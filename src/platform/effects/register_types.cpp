/*
 * Passes the registry on to the particle burst, which registers its own fields and operations.
 */
#include "platform/effects/register_types.h"

#include "platform/content/registry.h"
#include "platform/effects/particle_burst.h"

namespace platform::effects {

void registerTypes(Registry& registry) {
    ParticleBurst::registerType(registry);
}

}  // namespace platform::effects
