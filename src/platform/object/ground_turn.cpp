#include "platform/object/ground_turn.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Degrees about +Y of a direction on the ground: 0 along +Z, 90 along +X.
float yawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

}  // namespace

void turnOnGround(Transform& t, Vec3 heading, float maxDegrees) {
    float yaw = yawOf(t.forward());
    if (glm::length(glm::vec2(heading.x, heading.z)) > 1e-4f)
        yaw += std::clamp(std::remainder(yawOf(heading) - yaw, 360.0f), -maxDegrees, maxDegrees);
    t.setEulerAngles({0, yaw, 0});
}

}  // namespace platform
