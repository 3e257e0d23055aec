#include "platform/render/frustum.h"

#include <cmath>

namespace platform {

Frustum Frustum::fromViewProjection(const glm::mat4& m) {
    // Rows of the matrix (glm keeps columns): a point is inside when -w <= x, y, z <= w.
    auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const glm::vec4 x = row(0), y = row(1), z = row(2), w = row(3);
    Frustum f;
    f.planes = {w + x, w - x, w + y, w - y, w + z, w - z};
    return f;
}

bool Frustum::mayContain(const glm::mat4& model, glm::vec3 low, glm::vec3 high) const {
    // The world-aligned box round the placed one: its centre, and how far it reaches
    // along each world axis.
    const glm::vec3 centre = glm::vec3(model * glm::vec4((low + high) * 0.5f, 1));
    const glm::vec3 half = (high - low) * 0.5f;
    const glm::mat3 axes(model);
    glm::vec3 reach(0);
    for (int i = 0; i < 3; ++i) reach += glm::abs(axes[i]) * std::abs(half[i]);
    for (const glm::vec4& p : planes) {
        const glm::vec3 n(p);
        const float distance = glm::dot(n, centre) + p.w;
        const float extent = glm::dot(glm::abs(n), reach);
        if (distance + extent < 0) return false;
    }
    return true;
}

}  // namespace platform
