/*
 * Advances a clock, reads the curve at that time and adds the result to the yaw.
 */
#include "world/rotator.h"

#include "platform/content/animation_curve_codec.h"
#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"

namespace game {

void Rotator::update() {
    if (curve.empty() && !warned_) {
        platform::log::error("Rotator on {}: curve has no keys; it holds its heading", gameObject().name());
        warned_ = true;
    }
    // time is a registered field, so an object can start partway along its curve.
    time += static_cast<float>(engine().deltaTime());
    const float a = curve.evaluate(time);
    // A curve value of 0.5 with speed 4 adds 2 degrees each update, however long the frame.
    transform().setEulerAngles({0, transform().eulerAngles().y + a * speed, 0});
}

void Rotator::registerType(platform::Registry& registry) {
    registry.component<Rotator>("Rotator")
        .field("curve", &Rotator::curve)
        .field("speed", &Rotator::speed)
        .field("time", &Rotator::time);
}

}  // namespace game
