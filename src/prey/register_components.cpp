/*
 * Enters the prey tuning, health, strike and behaviour types in one registry by calling each
 * type's own registerType.
 */
#include "prey/register_components.h"

#include "prey/health.h"
#include "prey/prey_behaviour.h"
#include "prey/prey_tuning.h"
#include "prey/strike.h"

namespace game::prey {

void registerComponents(platform::Registry& registry) {
    PreyTuning::registerType(registry);
    Health::registerType(registry);
    Strike::registerType(registry);
    PreyBehaviour::registerType(registry);
}

}  // namespace game::prey
