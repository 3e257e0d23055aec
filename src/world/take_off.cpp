/*
 * Flies the object as a routine that fixes its direction at the start, moves it frame by frame and
 * finally deactivates it.
 */
#include "world/take_off.h"

#include "platform/content/registry.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"

namespace game {

void TakeOff::Go() {
    // Without this, a second call would add another flight and the two movements would sum.
    stopAllRoutines();
    startRoutine(flying());
}

platform::Routine TakeOff::flying() {
    platform::Transform& t = transform();
    const glm::vec3 ahead = t.forward();
    // The tiny upward term keeps normalize from dividing by zero when the object faces straight up
    // or down.
    const glm::vec3 way = glm::normalize(glm::vec3(ahead.x, 0, ahead.z) + glm::vec3(0, 1e-6f, 0));
    for (double flown = 0; flown < duration;) {
        const float dt = static_cast<float>(engine().deltaTime());
        // Slow to lift at first, then away: the climb grows over the first second.
        const float lift = climb * static_cast<float>(std::min(1.0, flown + 0.3));
        // With climb 2.5 the lift starts at 0.75 and reaches 2.5 after 0.7 seconds.
        t.setPosition(t.position() + way * (speed * dt) + glm::vec3(0, lift * dt, 0));
        flown += dt;
        co_await nextFrame();
    }
    gameObject().setActive(false);
}

void TakeOff::registerType(platform::Registry& registry) {
    registry.component<TakeOff>("TakeOff")
        .field("climb", &TakeOff::climb)
        .field("speed", &TakeOff::speed)
        .field("duration", &TakeOff::duration)
        .op("Go", &TakeOff::Go);
}

}  // namespace game
