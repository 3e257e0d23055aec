/*
 * Adds the animal controller and the pickup to the registry passed in, each through its own static
 * registerType.
 */
#include "platform/character/register_types.h"

#include "platform/content/registry.h"
#include "platform/character/animal_controller.h"
#include "platform/character/pickup.h"

namespace platform::character {

void registerTypes(Registry& registry) {
    AnimalController::registerType(registry);
    Pickup::registerType(registry);
}

}  // namespace platform::character
