#include "app/scenario/transform_values.h"

#include "app/scenario/value.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <optional>

namespace app {
namespace {

std::optional<glm::dvec3> vectorOf(const nlohmann::json& value) {
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    glm::dvec3 v;
    for (int i = 0; i < 3; ++i) {
        if (!value[i].is_number()) return std::nullopt;
        v[i] = value[i].get<double>();
    }
    return v;
}

// The same order as the engine's transforms: roll (Z), then pitch (X), then yaw (Y).
glm::dquat rotationOf(glm::dvec3 degrees) {
    const glm::dvec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::dvec3(0, 1, 0)) * glm::angleAxis(r.x, glm::dvec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::dvec3(0, 0, 1));
}

// The angle between two rotations, read from the difference of the quaternions rather than
// their dot product, which loses the small angles a tolerance is about.
double degreesBetween(glm::dquat a, glm::dquat b) {
    if (glm::dot(a, b) < 0) b = -b;
    const glm::dquat difference = a - b;
    const glm::dquat sum = a + b;
    return glm::degrees(4 * std::atan2(std::sqrt(glm::dot(difference, difference)), std::sqrt(glm::dot(sum, sum))));
}

}  // namespace

bool transformValuesMatch(std::string_view field, const nlohmann::json& expected, const nlohmann::json& found) {
    const auto want = vectorOf(expected);
    const auto have = vectorOf(found);
    if (!want || !have) return valuesMatch(expected, found);
    if (field == "rotation" || field == "worldRotation")
        return degreesBetween(rotationOf(*want), rotationOf(*have)) <= kTransformAngleToleranceDegrees;
    for (int i = 0; i < 3; ++i)
        if (std::fabs((*want)[i] - (*have)[i]) > kTransformDistanceTolerance) return false;
    return true;
}

}  // namespace app
