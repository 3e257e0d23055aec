/*
 * Passes the registry on to the turntable component, which registers its own fields and
 * operations.
 */
#include "platform/turntable/register_types.h"

#include "platform/content/registry.h"
#include "platform/turntable/turntable.h"

namespace platform::turntable {

void registerTypes(Registry& registry) {
    Turntable::registerType(registry);
}

}  // namespace platform::turntable
