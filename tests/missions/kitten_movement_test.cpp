// The kitten follows the player's input: the vertical axis is its speed, the horizontal
// axis its direction, and the space key going down makes it jump.

#include "missions/kitten_movement.h"
#include "platform/input/input.h"
#include "support/engine_fixture.h"

namespace game {
namespace {

// Feeds simulated key presses to a kittenMovement and reads the outcome from the script's own
// fields and from the animator on the same object. The constructor builds that object and ticks
// once, after which a test sets keys, ticks and checks. Key state sits behind static calls and
// would outlive a test, so it is reset before the object is built and again on teardown.
class KittenMovementTest : public testing_support::EngineTest {
protected:
    KittenMovementTest() {
        platform::Input::reset();
        platform::GameObject& kitten = engine.createObject("Kitten");
        animator = &kitten.addComponent<platform::Animator>();
        movement = &kitten.addComponent<kittenMovement>();
        engine.tick();
    }
    ~KittenMovementTest() override { platform::Input::reset(); }

    platform::Animator* animator = nullptr;
    kittenMovement* movement = nullptr;
};

TEST_F(KittenMovementTest, TheAxesDriveSpeedAndDirection) {
    EXPECT_EQ(movement->animator.get(), animator);
    platform::Input::setKey(platform::Key::W, true);
    platform::Input::setKey(platform::Key::A, true);
    engine.tick();
    EXPECT_FLOAT_EQ(movement->vertical, 1);
    EXPECT_FLOAT_EQ(movement->horizontal, -1);
    EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 1);
    EXPECT_FLOAT_EQ(animator->getFloat("Direction"), -1);

    // Exact zero is expected after one tick, so the axes must drop at once and not ease back.
    platform::Input::setKey(platform::Key::W, false);
    platform::Input::setKey(platform::Key::A, false);
    engine.tick();
    EXPECT_FLOAT_EQ(animator->getFloat("Speed"), 0);
    EXPECT_FLOAT_EQ(animator->getFloat("Direction"), 0);
}

TEST_F(KittenMovementTest, SpaceGoingDownMakesItJumpOnce) {
    EXPECT_EQ(movement->jumpHash, platform::Animator::stringToHash("Jump"));
    platform::Input::setKey(platform::Key::Space, true);
    engine.tick();
    EXPECT_TRUE(animator->consumeTrigger("Jump"));

    // Space is still held here; the new input frame only ends its going-down state. The trigger
    // was consumed above, so one found now could only be a second jump.
    platform::Input::beginFrame();
    engine.tick();
    EXPECT_FALSE(animator->isTriggerSet("Jump")) << "holding the key is no new jump";
}

TEST_F(KittenMovementTest, AKittenWithoutAnAnimatorIsReportedOnce) {
    platform::GameObject& other = engine.createObject("Stray");
    other.addComponent<kittenMovement>();
    // Three frames, because a report made on each frame would give a count of 3.
    engine.runFrames(3);
    int reports = 0;
    for (const auto& line : platform::Log::lines())
        if (line.text == "kittenMovement on Stray: no animator to drive") ++reports;
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace game
