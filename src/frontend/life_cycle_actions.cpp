/*
 * Each life-cycle hook raises its own event list if its switch is on. All of them ask isOn(),
 * which treats a position past the end of the list as off, so a short list needs no special care
 * in the hooks.
 */
#include "frontend/life_cycle_actions.h"

#include "platform/log/log.h"

namespace game {
namespace {

// Positions in ShowLifeCycleEvents, so reordering them would make saved scenes raise the wrong
// lists.
enum Moment : std::size_t { kStart = 0, kWake = 1, kEnable = 2, kDisable = 3, kMoments = 4 };

}  // namespace

bool LifeCycleActions::isOn(std::size_t moment) const {
    return moment < ShowLifeCycleEvents.size() && ShowLifeCycleEvents[moment];
}

void LifeCycleActions::wake() {
    // The check only warns; the switches that are there still work, and extra ones are ignored.
    if (ShowLifeCycleEvents.size() != kMoments)
        platform::log::warning("LifeCycleActions on {}: ShowLifeCycleEvents holds {} switches instead of 4; a missing one is off",
                               gameObject().path(), ShowLifeCycleEvents.size());
    if (isOn(kWake)) OnAwakeEvent.invoke(this);
}

void LifeCycleActions::onEnable() {
    if (isOn(kEnable)) OnEnableEvent.invoke(this);
}

void LifeCycleActions::start() {
    if (isOn(kStart)) OnStartEvent.invoke(this);
}

void LifeCycleActions::onDisable() {
    if (isOn(kDisable)) OnDisableEvent.invoke(this);
}

}  // namespace game
