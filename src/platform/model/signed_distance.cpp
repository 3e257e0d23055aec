/*
 * Measures how far a point lies from a round cone and blends such distances together. A squashed
 * cone is handled by stretching space until it is an ordinary one, measuring there and scaling the
 * result back down. Shapes where one end swallows the other are measured as a ball, because the
 * cone formula doesn't hold for them.
 */
#include "platform/model/signed_distance.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

float ball(glm::vec3 point, glm::vec3 centre, float radius) { return glm::length(point - centre) - radius; }

// The exact distance to a round cone with distinct ends of which neither holds the other.
float roundConeDistance(glm::vec3 p, glm::vec3 a, glm::vec3 b, float r1, float r2) {
    const glm::vec3 ba = b - a;
    const float l2 = glm::dot(ba, ba);
    const float rr = r1 - r2;
    const float a2 = l2 - rr * rr;
    const float il2 = 1.0f / l2;
    const glm::vec3 pa = p - a;
    const float y = glm::dot(pa, ba);
    const float z = y - l2;
    const glm::vec3 side = pa * l2 - ba * y;
    const float x2 = glm::dot(side, side);
    const float y2 = y * y * l2;
    const float z2 = z * z * l2;
    const float k = (rr > 0 ? 1.0f : (rr < 0 ? -1.0f : 0.0f)) * rr * rr * x2;
    // Past the slanted side toward b the nearest surface is b's ball, and past it toward a it is
    // a's ball; what remains is nearest to the side itself.
    if ((z > 0 ? 1.0f : -1.0f) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - r2;
    if ((y > 0 ? 1.0f : -1.0f) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - r1;
    return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - r1;
}

}  // namespace

float signedDistance(const RoundCone& v, glm::vec3 point) {
    // The floor keeps the divisions below away from zero.
    const glm::vec3 squash = glm::max(v.squash, glm::vec3(0.05f));
    const glm::vec3 middle = (v.from + v.to) * 0.5f;
    const float scale = std::min({squash.x, squash.y, squash.z});
    // Flattening stretches space, so the distance is kept on the safe (short) side.
    const glm::vec3 p = middle + (point - middle) / squash;
    const float r1 = std::max(v.fromRadius, 1e-4f), r2 = std::max(v.toRadius, 1e-4f);
    const glm::vec3 a = middle + (v.from - middle) / squash;
    const glm::vec3 b = middle + (v.to - middle) / squash;
    const float length = glm::length(b - a);
    float d;
    // With length 0.1 and radii 0.3 and 0.1, 0.2 <= 0.3, so only the larger ball counts. This also
    // keeps l2 and a2 positive in roundConeDistance.
    if (length + std::min(r1, r2) <= std::max(r1, r2) + 1e-5f) d = r1 >= r2 ? ball(p, a, r1) : ball(p, b, r2);
    else d = roundConeDistance(p, a, b, r1, r2);
    return d * scale;
}

float smoothUnion(float a, float b, float blend) {
    if (!(blend > 0)) return std::min(a, b);
    // h falls from 1 where the distances are equal to 0 where they differ by blend or more. For a
    // = b = 0.1 and blend 0.2 the result is 0.1 - 0.05 = 0.05, so the surface swells at the joint.
    const float h = std::max(blend - std::abs(a - b), 0.0f) / blend;
    return std::min(a, b) - h * h * blend * 0.25f;
}

}  // namespace platform
