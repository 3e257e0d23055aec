/*
 * Gives the guidance loop its two ends, reading the positions of Player and Target afresh at each
 * request. A missing Target is reported when the loop starts, a missing Player when the ends are
 * first asked for.
 */
#include "world/collectable_spawner.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"

namespace game {

void CollectableSpawner::loopStarts() {
    if (!Target) platform::log::error("CollectableSpawner on {}: Target is not set; there is no goal to lead to", gameObject().name());
}

// Target must be set by the time this is called; keepsGoing() is the test for that. On false,
// start and end are left untouched.
bool CollectableSpawner::ends(glm::vec3& start, glm::vec3& end) {
    if (!Player) {
        if (!warnedNoPlayer_) platform::log::error("CollectableSpawner on {}: Player is not set; the route has no start", gameObject().name());
        // Never cleared, so the error appears once rather than at each request.
        warnedNoPlayer_ = true;
        return false;
    }
    start = Player->transform().position();
    end = Target->transform().position();
    return true;
}

void CollectableSpawner::registerType(platform::Registry& registry) {
    registry.component<CollectableSpawner>("CollectableSpawner")
        .field("Target", &CollectableSpawner::Target)
        .field("Player", &CollectableSpawner::Player)
        .field("Path", &CollectableSpawner::Path)
        .field("PathHeightOffset", &CollectableSpawner::PathHeightOffset)
        .field("PathUpdateSpeed", &CollectableSpawner::PathUpdateSpeed)
        .op("SpawnNewObject", &CollectableSpawner::SpawnNewObject);
}

}  // namespace game
