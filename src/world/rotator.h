#pragma once
// Rotator: spins its object about the vertical axis at a rate a curve gives over time
// (degrees a frame = curve(time) × speed), keeping it upright: any tilt is cleared.

#include "platform/anim/animation_curve.h"
#include "platform/object/component.h"

namespace platform {
class Registry;
}

namespace game {

class Rotator : public platform::Component {
public:
    platform::AnimationCurve curve;
    float speed = 0;

    void update() override;

    static void registerType(platform::Registry& registry);

private:
    float time = 0;
    bool warned_ = false;
};

}  // namespace game
