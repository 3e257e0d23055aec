#include "world/follow_camera.h"

#include "core/scene_references.h"
#include "platform/content/registry.h"
#include "world/angles.h"

#include <glm/gtc/quaternion.hpp>

namespace game {

void FollowCamera::start() {
    if (!target) return;
    offset = target->transform().position() - transform().position();
}

void FollowCamera::lateUpdate() {
    if (!target) {
        if (!warned_) reportUnset("FollowCamera on " + gameObject().name(), "target", "it stays where it is");
        warned_ = true;
        return;
    }
    platform::Transform& own = transform();
    const platform::Transform& followed = target->transform();
    const float yaw = lerpAngle(own.eulerAngles().y, followed.eulerAngles().y, damping);
    own.setPosition(followed.position() - platform::quatFromEuler({0, yaw, 0}) * offset);
    own.lookAt(followed.position());
}

void FollowCamera::registerType(platform::Registry& registry) {
    registry.component<FollowCamera>("FollowCamera")
        .field("target", &FollowCamera::target)
        .field("damping", &FollowCamera::damping)
        .field("offset", &FollowCamera::offset);
}

}  // namespace game
