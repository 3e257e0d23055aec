#pragma once
// Signed distances of the rounded volumes a creature's body is made of: negative inside,
// positive outside, about the distance to the surface near it. Volumes blend into each
// other smoothly, so a neck grows out of a body without a seam.

#include <glm/glm.hpp>

namespace platform {

// A cone with round ends: a ball of `fromRadius` at `from` swept to a ball of `toRadius`
// at `to`; a ball when the ends meet or one ball holds the other. `squash` flattens it
// along each axis about its middle (ears, bills, hooves).
struct RoundCone {
    glm::vec3 from{0};
    glm::vec3 to{0};
    float fromRadius = 0.1f;
    float toRadius = 0.1f;
    glm::vec3 squash{1};
};

float signedDistance(const RoundCone& volume, glm::vec3 point);

// The union of two distances, rounded over `blend` (a plain union when it is 0).
float smoothUnion(float a, float b, float blend);

}  // namespace platform
