// When tweens move and complete: at 60 frames a second, under the time scale, with a start
// delay, on hidden and on destroyed targets.

#include "tween_fixture.h"

#include "platform/tween/tween_system.h"

#include <gmock/gmock.h>

#include <utility>

namespace {

using platform::TweenHandle;
using testing::ElementsAre;
using tween_testing::TweenTest;

// Counts frames to see when tweens move and complete, depending on where in a frame they were
// started. Tweens advance after the updates and before the late updates. One started in an update
// is therefore shown at its start value in that same frame, while one started in a late update
// first shows in the next. Either way it completes on the first frame by which its full length has
// passed. Later tests cover the time scale, start delays, hidden and destroyed targets, and
// transforms.
class TweenTimingTest : public TweenTest {};

TEST_F(TweenTimingTest, StartedInAnUpdateCompletesOnTheFrameWhereItsTimeHasPassed) {
    double startedAt = -1, completedAt = -1;
    std::uint64_t startFrame = 0, completeFrame = 0;
    std::vector<float> firstValues;
    engine.runFrames(3);
    inNextUpdate([&] {
        startedAt = engine.time();
        startFrame = engine.frameCount();
        tweenBar(1.0f, 0.35).onUpdate([&](float v) { firstValues.push_back(v); }).onComplete([&] {
            completedAt = engine.time();
            completeFrame = engine.frameCount();
        });
    });
    // The frame it started in sees it at its start; it has not moved yet.
    ASSERT_THAT(firstValues, ElementsAre(0.0f));
    // 0.35 s is 21 frames, so after 20 the tween must be close to its end but not complete.
    engine.runFrames(20);
    EXPECT_EQ(completeFrame, 0u) << "complete after only " << engine.time() - startedAt << " s";
    EXPECT_GT(bar, 0.9f);
    EXPECT_LT(bar, 1.0f);
    engine.tick();
    EXPECT_EQ(completeFrame, startFrame + 21);
    EXPECT_NEAR(completedAt - startedAt, 0.35, 1e-9);
    EXPECT_EQ(bar, 1.0f);
}

TEST_F(TweenTimingTest, StartedInALateUpdateAlsoCompletesWhenItsTimeHasPassed) {
    struct LateStarter : platform::Component {
        std::function<void()> work;
        void lateUpdate() override {
            // The work is taken out before it is called, so it runs in one late update only.
            if (work) std::exchange(work, nullptr)();
        }
    };
    std::uint64_t startFrame = 0, completeFrame = 0;
    std::vector<float> seen;
    auto& starter = owner.addComponent<LateStarter>();
    starter.work = [&] {
        startFrame = engine.frameCount();
        tweenBar(1.0f, 0.35).onUpdate([&](float v) { seen.push_back(v); }).onComplete([&] {
            completeFrame = engine.frameCount();
        });
    };
    engine.runFrames(30);
    EXPECT_EQ(completeFrame, startFrame + 21);
    // Started in an update it would have had 22 updates, the first of them at 0. Here the tween
    // phase of the starting frame is already over.
    EXPECT_EQ(seen.size(), 21u);  // its first update is already a frame's way in
    EXPECT_GT(seen.front(), 0.0f);
}

TEST_F(TweenTimingTest, StartedBetweenFramesMovesByTheNextWholeFrame) {
    tweenBar(1.0f, 0.35).setEase(platform::Ease::Linear);
    engine.tick();
    // Outside a frame there is no part of one to leave out, so the first tick counts in full: 1/21
    // of the way.
    EXPECT_NEAR(bar, (1.0 / 60) / 0.35, 1e-6);
    EXPECT_EQ(ticksUntil([&] { return bar == 1.0f; }), 20);  // 21 frames in all
}

TEST_F(TweenTimingTest, FollowsTheEasingCurveFrameByFrame) {
    tweenBar(2.0f, 0.5).setEase(platform::Ease::InSine);
    engine.runFrames(15);  // a quarter second: half way in time
    EXPECT_NEAR(bar, 2.0f * platform::ease(platform::Ease::InSine, 0.5f), 1e-5);
}

TEST_F(TweenTimingTest, ZeroSecondsCompletesInTheNextTweenPhaseWithTheEndValue) {
    bar = 3;
    int completions = 0;
    tweenBar(7.0f, 0).onComplete([&] { ++completions; });
    // Even a tween of zero length writes nothing from inside the call that starts it.
    EXPECT_EQ(bar, 3.0f);
    engine.tick();
    EXPECT_EQ(bar, 7.0f);
    EXPECT_EQ(completions, 1);
    engine.runFrames(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTimingTest, ZeroSecondsStartedInAnUpdateCompletesInThatFrame) {
    std::uint64_t startFrame = 0, completeFrame = 0;
    inNextUpdate([&] {
        startFrame = engine.frameCount();
        tweenBar(5.0f, 0).onComplete([&] { completeFrame = engine.frameCount(); });
    });
    // The update comes before the tween phase, so a zero-length tween is done before the same
    // frame ends.
    EXPECT_EQ(completeFrame, startFrame);
    EXPECT_EQ(bar, 5.0f);
}

TEST_F(TweenTimingTest, TimeScaleZeroHoldsThemAndTheyGoOnAfterwards) {
    tweenBar(1.0f, 0.5).setEase(platform::Ease::Linear);
    engine.runFrames(6);
    const float held = bar;
    engine.setTimeScale(0);
    engine.runFrames(120);
    EXPECT_EQ(bar, held);
    engine.setTimeScale(0.5);
    engine.runFrames(12);  // 0.1 s of game time
    // 6 frames gave 0.2, and 12 at half speed give another 0.2. The remaining 0.3 s are 18 frames
    // at full speed.
    EXPECT_NEAR(bar, 0.4f, 1e-5);
    engine.setTimeScale(1);
    EXPECT_EQ(ticksUntil([&] { return bar == 1.0f; }), 18);
}

TEST_F(TweenTimingTest, StartDelayIsWaitedOutBeforeTheStartValueIsTaken) {
    bar = 0;
    std::uint64_t completeFrame = 0;
    tweenBar(1.0f, 0.35).setDelay(0.5).onComplete([&] { completeFrame = engine.frameCount(); });
    engine.runFrames(10);
    bar = 0.5f;  // changed during the delay: the tween starts from here
    engine.runFrames(20);
    EXPECT_EQ(bar, 0.5f);  // 0.5 s have passed: it has just started
    engine.tick();
    EXPECT_GT(bar, 0.5f);
    engine.runFrames(20);
    // 30 frames of delay and 21 of tween.
    EXPECT_EQ(completeFrame, 51u);
    EXPECT_EQ(bar, 1.0f);
}

TEST_F(TweenTimingTest, HiddenTargetKeepsTweening) {
    int completions = 0;
    tweenBar(1.0f, 0.2).onComplete([&] { ++completions; });
    // Hiding the object does not pause its tweens; they go on to their end and still complete.
    owner.setActive(false);
    engine.runFrames(5);
    EXPECT_GT(bar, 0.0f);
    EXPECT_TRUE(platform::tween::isTweening(owner));
    engine.runFrames(10);
    EXPECT_EQ(bar, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTimingTest, DestroyedTargetIsKilledSilently) {
    int updates = 0, completions = 0;
    TweenHandle handle = tweenBar(1.0f, 0.2).onUpdate([&](float) { ++updates; }).onComplete([&] { ++completions; });
    engine.runFrames(3);
    const float before = bar;
    const int updatesBefore = updates;
    engine.destroy(owner);
    // The target stops counting as tweening at once, before another frame runs.
    EXPECT_FALSE(platform::tween::isTweening(owner));
    engine.runFrames(30);
    EXPECT_EQ(bar, before);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(handle.isActive());
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(TweenTimingTest, TargetDestroyedInTheUpdateOfAFrameGetsNoWriteThatFrame) {
    int writes = 0;
    platform::GameObject& other = engine.createObject("Other");
    platform::tween::value(other, 0, 1, 1).onUpdate([&](float) { ++writes; });
    engine.runFrames(2);
    const int before = writes;
    // The object goes in the update and the tween phase follows in the same frame, so the tween
    // has to be dropped before it would write.
    inNextUpdate([&] { engine.destroy(other); });
    EXPECT_EQ(writes, before);
}

TEST_F(TweenTimingTest, MoveAndScaleTweenTheTransform) {
    platform::Transform& t = owner.transform();
    t.setPosition({1, 0, 0});
    platform::tween::move(t, {1, 4, 0}, 0.5).setEase(platform::Ease::Linear);
    platform::tween::scale(t, glm::vec3(2.0f), 0.25);
    engine.runFrames(15);
    // Half of the 0.5 s has passed, so y is at 2 of 4. The scale lasts 0.25 s and ends exactly on
    // this frame.
    EXPECT_NEAR(t.position().y, 2.0f, 1e-5);
    EXPECT_EQ(t.localScale(), glm::vec3(2.0f));
    engine.runFrames(15);
    EXPECT_EQ(t.position(), glm::vec3(1, 4, 0));
}

TEST_F(TweenTimingTest, MoveOfAChildReachesItsWorldPosition) {
    owner.transform().setPosition({10, 0, 0});
    platform::GameObject& child = engine.createObject("Child", &owner);
    platform::tween::move(child.transform(), {0, 0, 5}, 0.1);
    engine.runFrames(6);
    // The parent sits at x = 10, so the child's local x has to become -10. A move that wrote the
    // local position would end at (10, 0, 5) in the world.
    EXPECT_NEAR(glm::distance(child.transform().position(), glm::vec3(0, 0, 5)), 0.0f, 1e-5);
}

}  // namespace
