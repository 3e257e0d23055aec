#pragma once
// Easing curves: how a tween's time fraction (0 → 1) maps onto the fraction of the way from
// its start value to its end value.

namespace platform {

enum class Ease {
    Linear,
    InSine,     // 1 − cos(t·π/2)
    OutSine,    // sin(t·π/2)
    InOutSine,  // (1 − cos(t·π)) / 2
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,  // overshoots a little past the end, then settles
};

// The eased fraction for a time fraction t; t is held to [0, 1], and the curve is exactly 0
// at 0 and exactly 1 at 1.
float ease(Ease curve, float t);

}  // namespace platform
