#include "world/collectable_spawner.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "world/guidance_route.h"

namespace game {

void CollectableSpawner::start() { SpawnNewObject(); }

void CollectableSpawner::SpawnNewObject() {
    if (loop_.valid()) stopRoutine(loop_);
    loop_ = startRoutine(DrawPath());
}

platform::Routine CollectableSpawner::DrawPath() {
    const platform::WaitSeconds pause = wait(PathUpdateSpeed);
    bool warnedNoPlayer = false;
    if (!Target) platform::log::error("CollectableSpawner on {}: Target is not set; there is no goal to lead to", gameObject().name());
    while (Target) {
        if (Player) {
            route_.refresh(*this, "CollectableSpawner", Path, Player->transform().position(),
                          Target->transform().position(), PathHeightOffset);
        } else if (!warnedNoPlayer) {
            platform::log::error("CollectableSpawner on {}: Player is not set; the route has no start", gameObject().name());
            warnedNoPlayer = true;
        }
        co_await pause;
    }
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
