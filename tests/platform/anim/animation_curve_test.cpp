// An animation curve follows its keys' values and slopes, wraps outside them as it is told,
// and reads from content as a list of keys or an object with keys and a wrap.

#include "platform/anim/animation_curve.h"
#include "platform/content/animation_curve_codec.h"
#include "platform/content/registry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(AnimationCurveTest, ValuesBetweenAndBeyondTheKeys) {
    AnimationCurve none;
    AnimationCurve ramp = AnimationCurve::linear(0, 0, 2, 10);
    AnimationCurve ease;
    // With slopes of 0 at both keys the curve is 4 * (3t² - 2t³): 2 at t = 0.5, and 4 * (0.03 -
    // 0.002) = 4 * 0.028 at t = 0.1.
    ease.setKeys({{1, 4}, {0, 0}});  // out of order, flat slopes
    AnimationCurve loop = ramp;
    loop.wrap = AnimationCurve::Wrap::Loop;
    AnimationCurve bounce = ramp;
    bounce.wrap = AnimationCurve::Wrap::PingPong;
    struct Case {
        const char* what;
        const AnimationCurve& curve;
        float time, value;
    };
    // The ramp rises 5 a second for 2 seconds. Looped, 2.5 becomes 0.5 and gives 2.5, while -0.5
    // becomes 1.5 and gives 7.5. Ping-pong has a period of 4, so 2.5 is mirrored to 1.5 and 4.5
    // comes round to 0.5.
    for (const Case& c : {Case{"no keys", none, 3, 0}, Case{"one key", AnimationCurve::constant(7), -5, 7},
                          Case{"on a straight line", ramp, 0.5f, 2.5f}, Case{"held after the end", ramp, 9, 10},
                          Case{"held before the start", ramp, -1, 0}, Case{"flat slopes ease: the middle", ease, 0.5f, 2},
                          Case{"flat slopes ease: slow at first", ease, 0.1f, 4 * 0.028f},
                          Case{"looped", loop, 2.5f, 2.5f}, Case{"looped backwards", loop, -0.5f, 7.5f},
                          Case{"ping-pong on the way back", bounce, 2.5f, 7.5f}, Case{"ping-pong round again", bounce, 4.5f, 2.5f},
                          Case{"not a number", ramp, NAN, 0}}) {
        EXPECT_NEAR(c.curve.evaluate(c.time), c.value, 1e-4) << c.what;
    }
    EXPECT_EQ(ease.keys().front().time, 0) << "keys are kept in time order";
}

TEST(AnimationCurveTest, ContentGivesKeysAsListsAndTellsWhatIsWrong) {
    Registry registry;
    ResolveContext ctx(registry, nullptr, "curve.json");
    AnimationCurve curve;
    // A key is time and value, with the two slopes as optional third and fourth numbers.
    Codec<AnimationCurve>::read(nlohmann::json::parse(R"([[0, 1], [1, 3, 2, 2]])"), curve, ctx);
    EXPECT_EQ(curve.keys().size(), 2u);
    EXPECT_FLOAT_EQ(curve.keys()[1].inTangent, 2);
    Codec<AnimationCurve>::read(nlohmann::json::parse(R"({"keys": [[0, 0], [1, 1]], "wrap": "pingpong"})"), curve, ctx);
    EXPECT_EQ(curve.wrap, AnimationCurve::Wrap::PingPong);
    // An empty list is valid content and clears the keys of the earlier read, as the same curve is
    // used throughout.
    Codec<AnimationCurve>::read(nlohmann::json::parse("[]"), curve, ctx);
    EXPECT_TRUE(curve.empty());
    // The wrap is written out even when it was not set on the curve.
    EXPECT_EQ(nlohmann::json(Codec<AnimationCurve>::write(AnimationCurve::linear(0, 0, 1, 1), registry))["wrap"], "clamp");
    // A key of one or three numbers is refused, as are a value that is not a number, an unknown
    // wrap, a wrap without keys, an unknown member and plain text.
    for (const char* bad : {R"([[0]])", R"([[0, "a"]])", R"({"keys": [], "wrap": "bounce"})", R"({"wrap": "loop"})",
                            R"({"keys": [], "speed": 2})", R"("fast")", R"([[0, 1, 2]])"}) {
        EXPECT_THROW(Codec<AnimationCurve>::read(nlohmann::json::parse(bad), curve, ctx), ContentError) << bad;
    }
}

}  // namespace
}  // namespace platform
