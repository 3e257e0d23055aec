/*
 * Schedules the destruction of its own object from start, so LifeTime must be set before start
 * runs.
 */
#include "core/time_to_live.h"

#include "platform/content/registry.h"
#include "platform/runtime/engine.h"

namespace game {

void TimeToLive::start() {
    callLater([this] { engine().destroy(gameObject()); }, LifeTime);
}

void TimeToLive::registerType(platform::Registry& registry) {
    registry.component<TimeToLive>("TimeToLive").field("LifeTime", &TimeToLive::LifeTime);
}

}  // namespace game
