/*
 * Maps a time fraction to an eased fraction with one formula per curve, computed in double and
 * narrowed at the end. The ends are settled before the switch, so rounding in a formula cannot
 * disturb them.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {
double square(double x) { return x * x; }
double cube(double x) { return x * x * x; }
}  // namespace

float ease(Ease curve, float t) {
    if (!(t > 0)) return 0;  // also a NaN time
    if (t >= 1) return 1;
    const double x = t;
    const double halfPi = std::numbers::pi / 2;
    double y = x;
    switch (curve) {
    case Ease::Linear: y = x; break;
    case Ease::InSine: y = 1 - std::cos(x * halfPi); break;
    case Ease::OutSine: y = std::sin(x * halfPi); break;
    case Ease::InOutSine: y = (1 - std::cos(x * std::numbers::pi)) / 2; break;
    case Ease::InQuad: y = x * x; break;
    case Ease::OutQuad: y = 1 - (1 - x) * (1 - x); break;
    // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875.
    case Ease::InOutQuad: y = x < 0.5 ? 2 * x * x : 1 - square(2 - 2 * x) / 2; break;
    case Ease::InCubic: y = x * x * x; break;
    case Ease::OutCubic: y = 1 - cube(1 - x); break;
    case Ease::InOutCubic: y = x < 0.5 ? 4 * x * x * x : 1 - cube(2 - 2 * x) / 2; break;
    case Ease::OutBack: {
        constexpr double overshoot = 1.70158;
        // At 0.5 this is already about 1.088, past the end; callers must accept results above 1.
        y = 1 + (overshoot + 1) * cube(x - 1) + overshoot * square(x - 1);
        break;
    }
    }
    return static_cast<float>(y);
}

}  // namespace platform
