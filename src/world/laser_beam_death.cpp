/*
 * Filters contacts by tag, then reaches the wolf through the level singleton, not through the
 * collider that touched the beam, and asks its controller for the Death state.
 */
#include "world/laser_beam_death.h"

#include "missions/mission_steps.h"
#include "missions/wolf_level_6.h"
#include "platform/character/animal_controller.h"
#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"

namespace game {

void LaserBeamDeath::onContactBegin(platform::Collider& other) {
    if (!other.gameObject().compareTag("PlayerWolf")) return;
    WolfLevel_6* level = WolfLevel_6::Instance.get();
    // Each lookup gives null when the one before it did, so the branches below can tell an absent
    // level from a missing controller.
    platform::GameObject* wolf = level ? level->animal.get() : nullptr;
    platform::AnimalController* controller = wolf ? wolf->getComponent<platform::AnimalController>() : nullptr;
    if (!level) {
        platform::log::warning("WolfLevel_6.Instance is absent: LaserBeamDeath on {} cannot kill the wolf", gameObject().name());
    } else if (!controller) {
        platform::log::error("LaserBeamDeath on {}: WolfLevel_6.animal is {}; the wolf cannot die", gameObject().name(),
                             wolf ? "an object without an AnimalController" : "not set");
    } else {
        controller->activateState(platform::AnimalController::Death);
    }
    // Stands after the branches, so the sound is requested even when the wolf could not be killed.
    missions::playSound("GunFire");
}

void LaserBeamDeath::registerType(platform::Registry& registry) {
    registry.component<LaserBeamDeath>("LaserBeamDeath");
}

}  // namespace game
