/*
 * Invokes an event list held by the component, passing the component itself; start supplies a
 * fresh list when the scene gave none, and PlaySound tolerates a missing one.
 */
#include "core/animater_function.h"

#include "platform/content/registry.h"

namespace game {

void AnimaterFunction::start() {
    if (!runEvents) runEvents = std::make_shared<platform::EventList>();
}

void AnimaterFunction::PlaySound() {
    if (runEvents) runEvents->invoke(this);
}

void AnimaterFunction::registerType(platform::Registry& registry) {
    registry.component<AnimaterFunction>("AnimaterFunction")
        .field("runEvents", &AnimaterFunction::runEvents)
        .op("PlaySound", &AnimaterFunction::PlaySound);
}

}  // namespace game
