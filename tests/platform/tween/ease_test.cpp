// Easing curves: their values along the way, and exact ends.

#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using platform::Ease;

// Checks the easing function against a table, where each row gives a curve with its expected
// values at a quarter and at half of the time. One parameterized test body runs per row and
// compares exactly at 0 and 1, but within 1e-5 in between. A separate test follows the sine
// ease-in against its formula over the whole range.
struct EaseCase {
    Ease curve;
    const char* name;
    float quarter;  // at t = 0.25
    float half;     // at t = 0.5
};

class EaseValues : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchTheCurveAndEndExactly) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(platform::ease(c.curve, 0.0f), 0.0f);
    EXPECT_EQ(platform::ease(c.curve, 1.0f), 1.0f);
    EXPECT_NEAR(platform::ease(c.curve, 0.25f), c.quarter, 1e-5);
    EXPECT_NEAR(platform::ease(c.curve, 0.5f), c.half, 1e-5);
    // Times outside the tween are held to its ends.
    EXPECT_EQ(platform::ease(c.curve, -0.5f), 0.0f);
    EXPECT_EQ(platform::ease(c.curve, 1.5f), 1.0f);
    // NaN compares false with both ends, so a clamp made of plain comparisons could pass it
    // through; it has to give the start value.
    EXPECT_EQ(platform::ease(c.curve, std::nanf("")), 0.0f);
}

// OutBack overshoots, with 1.0877 at half time, so the time may be clamped but the result may not.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValues,
    testing::Values(EaseCase{Ease::Linear, "Linear", 0.25f, 0.5f},
                    EaseCase{Ease::InSine, "InSine", 0.0761205f, 0.2928932f},
                    EaseCase{Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f},
                    EaseCase{Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f},
                    EaseCase{Ease::InQuad, "InQuad", 0.0625f, 0.25f},
                    EaseCase{Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
                    EaseCase{Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
                    EaseCase{Ease::InCubic, "InCubic", 0.015625f, 0.125f},
                    EaseCase{Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
                    EaseCase{Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
                    EaseCase{Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f}),
    [](const testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST(EaseInSine, IsOneMinusCosineOfAQuarterTurn) {
    for (int i = 0; i <= 20; ++i) {
        // Both ends are included: i = 0 gives t = 0 and i = 20 gives exactly 1.
        const float t = i / 20.0f;
        EXPECT_NEAR(platform::ease(Ease::InSine, t), 1 - std::cos(t * std::numbers::pi / 2), 1e-6) << t;
    }
}

}  // namespace
