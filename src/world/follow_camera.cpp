/*
 * Places the rig from the target's position, the eased yaw and the offset that TargetRig::start
 * took.
 */
#include "world/follow_camera.h"

#include "platform/content/registry.h"
#include "world/angles.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

void FollowCamera::lateUpdate() {
    platform::Transform* aimed = followed();
    if (!aimed) return;
    platform::Transform& own = transform();
    // With damping 0.25, a rig at yaw 0 and a target at 90 give 22.5 this frame.
    const float yaw = lerpAngle(own.eulerAngles().y, aimed->eulerAngles().y, damping);
    own.setPosition(aimed->position() - platform::quatFromEuler({0, yaw, 0}) * offset);
    own.lookAt(aimed->position());
}

void FollowCamera::registerType(platform::Registry& registry) {
    registry.component<FollowCamera>("FollowCamera")
        .field("target", &FollowCamera::target)
        .field("damping", &FollowCamera::damping)
        .field("offset", &FollowCamera::offset);
}

}  // namespace game
