/*
 * Interpolates angles without wrapping the result: 350 toward 10 at 0.5 gives 360.
 */
#include "world/angles.h"

#include <algorithm>
#include <cmath>

namespace game {

float lerpAngle(float from, float to, float t) {
    // std::clamp would let a NaN through.
    if (!std::isfinite(t)) t = 0;
    return from + std::remainder(to - from, 360.0f) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace game
