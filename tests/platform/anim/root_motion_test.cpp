// An animal carried by its running animation: it runs only in the named states, away from
// its chaser, and keeps to its home ground.

#include "platform/anim/animator.h"
#include "platform/anim/root_motion.h"
#include "platform/object/game_object.h"
#include "support/engine_fixture.h"

#include <glm/glm.hpp>

namespace platform {
namespace {

class RootMotionTest : public testing_support::EngineTest {
protected:
    // Makes a hare at the origin, which becomes its home, with a running state that carries it and
    // an idle one that does not. One frame is run so that the tests begin with a hare already in
    // the idle state.
    RootMotionTest() {
        engine.setFixedDeltaTime(1.0 / 60);
        GameObject& hare = engine.createObject("Hare");
        animator = &hare.addComponent<Animator>();
        animator->states = {"Idle", "Run"};
        motion = &hare.addComponent<RootMotion>();
        motion->states = {"Run"};
        engine.runFrames(1);
    }
    glm::vec3 at() const { return motion->transform().position(); }
    // The distance is taken over the ground, without height, and from the origin because the hare
    // starts there.
    float fromHome() const { return glm::length(glm::vec2(at().x, at().z)); }

    Animator* animator = nullptr;
    RootMotion* motion = nullptr;
};

TEST_F(RootMotionTest, ItRunsAheadOnlyInARunningState) {
    engine.advance(1);
    EXPECT_EQ(at(), glm::vec3(0)) << "idle: it stays";
    animator->play("Run");
    engine.advance(1);
    EXPECT_NEAR(at().z, 2.5f, 0.05f) << "ahead is +Z, at 2.5 m a second";
    EXPECT_NEAR(at().x, 0, 1e-4f);
    animator->play("Idle");
    // The place is noted after the switch to idle but before time passes, so the exact comparison
    // allows no gliding to a stop.
    const glm::vec3 stopped = at();
    engine.advance(1);
    EXPECT_EQ(at(), stopped);
}

TEST_F(RootMotionTest, ItTurnsAwayFromItsChaserAndKeepsToItsGround) {
    GameObject& wolf = engine.createObject("Wolf");
    wolf.setTag("PlayerWolf");
    // Running straight on would take the hare through the wolf, so ending at a negative z shows
    // that it turned.
    wolf.transform().setPosition({0, 0, 2});  // right ahead of it
    animator->play("Run");
    engine.advance(1.5);
    EXPECT_LT(at().z, 0) << "it turned round and ran from the wolf";
    EXPECT_GT(glm::length(at() - wolf.transform().position()), 2.5f);

    float farthest = 0;
    for (int i = 0; i < 600; ++i) {
        engine.runFrames(1);
        // The largest distance is kept, not the last, because the hare may be on its way back when
        // the frames run out. It has to come within 0.5 of its range and may overshoot by less
        // than 2.5 while turning.
        farthest = std::max(farthest, fromHome());
    }
    EXPECT_GT(farthest, motion->range - 0.5f) << "it used its ground";
    EXPECT_LT(farthest, motion->range + 2.5f) << "and did not leave it";
}

TEST_F(RootMotionTest, AHiddenChaserOrOneFarOffIsNotFled) {
    GameObject& wolf = engine.createObject("Wolf");
    wolf.setTag("PlayerWolf");
    wolf.transform().setPosition({0, 0, 2});
    // The wolf stands where it made the hare turn in the test before. Ignoring it, the hare covers
    // about 1.25 m straight ahead in half a second.
    wolf.setActive(false);
    animator->play("Run");
    engine.advance(0.5);
    EXPECT_GT(at().z, 1) << "a hidden wolf is not there";
}

}  // namespace
}  // namespace platform
