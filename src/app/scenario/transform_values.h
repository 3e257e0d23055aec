#pragma once
// How an expected value meets a Transform's field. Positions and scales are sums of float
// products along the parent chain, so they match within a millimetre (1e-3) on each axis.
// Rotations are Euler degrees with more than one spelling of the same turn ([0, 180, 0] is
// [180, 0, 180]), so they match as rotations: within 0.01 degrees of each other.

#include <nlohmann/json.hpp>

#include <string_view>

namespace app {

inline constexpr double kTransformDistanceTolerance = 1e-3;
inline constexpr double kTransformAngleToleranceDegrees = 0.01;

bool transformValuesMatch(std::string_view field, const nlohmann::json& expected, const nlohmann::json& found);

}  // namespace app
