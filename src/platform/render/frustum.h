#pragma once
// Frustum: the six planes of what a camera's view-projection takes in, for leaving out of
// a frame the meshes that cannot be seen. A box is kept when any part of it may lie
// inside; one wholly outside a single plane (behind the camera, off to a side, past the
// far clip) is not.

#include <glm/glm.hpp>

#include <array>

namespace platform {

struct Frustum {
    // ax + by + cz + d >= 0 inside; left, right, bottom, top, near, far.
    std::array<glm::vec4, 6> planes{};

    // From a projection × view matrix whose clip space runs -w to w on every axis.
    static Frustum fromViewProjection(const glm::mat4& viewProjection);

    // The box from `low` to `high` in a model's own units, placed in the world by `model`.
    bool mayContain(const glm::mat4& model, glm::vec3 low, glm::vec3 high) const;
};

}  // namespace platform
