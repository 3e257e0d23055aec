/*
 * Places child models on a circle once at wake, then turns only the parent each frame, so the
 * models keep their local places. The turn operations change just the target angle; update closes
 * the gap to it.
 */
#include "platform/turntable/turntable.h"

#include "platform/content/registry.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"

#include <cmath>

namespace platform {
namespace {

// Closer than this the stand stops where it heads.
constexpr float kSettled = 0.01f;

}  // namespace

void Turntable::wake() {
    arrange();
    transform().setLocalEulerAngles({0, angle, 0});
}

void Turntable::arrange() {
    if (radius <= 0) return;
    const auto& models = gameObject().children();
    for (std::size_t i = 0; i < models.size(); ++i) {
        // Turning the stand by i steps brings model i to the front.
        const float at = -anglePerItem * static_cast<float>(i);
        // With 72 degrees per item, model 1 is placed at -72, so a stand angle of 72 cancels it
        // and brings that model to the front.
        const Quat place = quatFromEuler({0, at, 0});
        Transform& model = models[i]->transform();
        model.setLocalPosition(place * Vec3(0, 0, -radius));
        model.setLocalRotation(place * quatFromEuler({0, 180, 0}));
    }
}

void Turntable::update() {
    // Angles are not wrapped: going from 360 to 0 unwinds a full turn.
    const float rest = targetAngle - angle;
    if (std::fabs(rest) <= kSettled) {
        angle = targetAngle;
    } else {
        // The exponential makes the turn independent of frame rate: two half-length frames leave
        // the same rest as one whole frame.
        const double share = 1.0 - std::exp(-static_cast<double>(turnSpeed) * engine().deltaTime());
        angle += rest * static_cast<float>(share);
    }
    transform().setLocalEulerAngles({0, angle, 0});
}

void Turntable::registerType(Registry& registry) {
    registry.component<Turntable>("Turntable")
        .field("anglePerItem", &Turntable::anglePerItem)
        .field("radius", &Turntable::radius)
        .field("turnSpeed", &Turntable::turnSpeed)
        .field("angle", &Turntable::angle)
        .field("targetAngle", &Turntable::targetAngle)
        .op("TurnToStart", &Turntable::TurnToStart)
        .op("TurnForward", &Turntable::TurnForward)
        .op("TurnBack", &Turntable::TurnBack)
        .op("arrange", &Turntable::arrange);
}

}  // namespace platform
