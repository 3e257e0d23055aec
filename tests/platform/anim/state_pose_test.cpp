// A state pose eases its object to the pose of the animator's state over its seconds,
// takes the starting state's pose at once, and stays put for a state without a pose.

#include "platform/anim/animator.h"
#include "platform/anim/state_pose.h"
#include "platform/log/log.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

class StatePoseTest : public testing_support::EngineTest {};

TEST_F(StatePoseTest, TheLeafSwingsToEachStatesPoseAndHoldsForOthers) {
    GameObject& hinge = engine.createObject("Hinge");
    hinge.transform().setLocalPosition({5, 5, 5});
    auto& animator = hinge.addComponent<Animator>();
    animator.states = {"Shut", "Open", "Wobble"};
    auto& pose = hinge.addComponent<StatePose>();
    pose.seconds = 1;
    pose.poses = {{"Shut", {1, 0, 0}, {0, 0, 0}}, {"Open", {1, 2, 0}, {0, 90, 0}}};
    engine.runFrames(1);
    EXPECT_EQ(hinge.transform().localPosition(), glm::vec3(1, 0, 0)) << "the starting state's pose at once";

    animator.play("Open");
    engine.advance(0.5);
    const float halfway = hinge.transform().localPosition().y;
    EXPECT_GT(halfway, 0.4f);
    EXPECT_LT(halfway, 1.6f);
    engine.advance(0.6);
    EXPECT_NEAR(hinge.transform().localPosition().y, 2, 1e-4);
    EXPECT_NEAR(hinge.transform().localEulerAngles().y, 90, 1e-2);

    animator.play("Wobble");
    engine.advance(1);
    EXPECT_NEAR(hinge.transform().localPosition().y, 2, 1e-4) << "a state without a pose moves nothing";

    engine.createObject("Bare").addComponent<StatePose>();
    engine.runFrames(1);
    EXPECT_TRUE(Log::contains("StatePose on Bare: there is no Animator on its object to follow"));
}

}  // namespace
}  // namespace platform
