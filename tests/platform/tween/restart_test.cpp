// Restarting tweens and sequences by id: back to the start value first captured, start
// delay included; what happens to completed ones.

#include "tween_fixture.h"

#include "platform/tween/tween_system.h"

#include <gmock/gmock.h>

namespace {

using platform::TweenHandle;
using testing::ElementsAre;
using tween_testing::TweenTest;

// Restarts tweens and sequences by id or through a handle, then counts frames to see when they
// complete again. At 60 frames a second a tween's delay and length convert directly to frames, so
// most expectations are the restart frame plus that sum. A completed tween can restart only if it
// was kept with setAutoKill(false), and a killed one cannot restart at all.
class TweenRestartTest : public TweenTest {};

TEST_F(TweenRestartTest, KeptTweenRestartsFromItsFirstStartValueAfterItsDelay) {
    bar = 0.2f;
    int completions = 0;
    // Delay and length make 0.85 s, or 51 frames, so it is complete within the 60 run below.
    // Without setAutoKill(false) there would be nothing left to restart.
    tweenBar(1.0f, 0.35).setDelay(0.5).setId("cash").setAutoKill(false).onComplete([&] { ++completions; });
    engine.runFrames(60);
    ASSERT_EQ(completions, 1);
    ASSERT_EQ(bar, 1.0f);

    bar = 0.6f;  // moved since: the restart goes back to 0.2, not to here
    EXPECT_EQ(platform::tween::restartById("cash"), 1);
    EXPECT_EQ(bar, 0.2f);
    engine.runFrames(30);  // the delay again
    EXPECT_EQ(bar, 0.2f);
    EXPECT_EQ(completions, 1);
    // Frame 50 of the replay, one short of the 51 it needs; the tick below is the last.
    engine.runFrames(20);
    EXPECT_LT(bar, 1.0f);
    engine.tick();
    EXPECT_EQ(bar, 1.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenRestartTest, CompletedAutoKilledTweenIsGoneAndNotRestarted) {
    int completions = 0;
    tweenBar(1.0f, 0.1).setId("cash").onComplete([&] { ++completions; });
    engine.runFrames(10);
    bar = 0.5f;
    EXPECT_EQ(platform::tween::restartById("cash"), 0);
    engine.runFrames(10);
    // A tween still playing towards 1 would have overwritten the 0.5 set by hand.
    EXPECT_EQ(bar, 0.5f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenRestartTest, PlayingTweenRestartsItsDelayAndRunsItsWholeLengthAgain) {
    std::uint64_t completeFrame = 0;
    platform::tween::value(owner, 0, 1, 0.2)
        .setDelay(0.1)
        .setId("bar")
        .onUpdate([&](float v) { bar = v; })
        .onComplete([&] { completeFrame = engine.frameCount(); });
    engine.runFrames(12);  // half way through the tween
    ASSERT_GT(bar, 0.0f);
    const std::uint64_t restartedAt = engine.frameCount();
    EXPECT_EQ(platform::tween::restartById("bar"), 1);
    // Only onUpdate writes bar here, so the restart itself has to hand out the start value,
    // without waiting for a tick.
    EXPECT_EQ(bar, 0.0f);
    engine.runFrames(30);
    // 6 frames of delay and 12 of tween: restarted on frame 12, it completes on frame 30.
    EXPECT_EQ(completeFrame, restartedAt + 18);
}

TEST_F(TweenRestartTest, TweenStillInItsDelayWaitsItAgainFromTheStart) {
    std::uint64_t completeFrame = 0;
    tweenBar(1.0f, 0.1).setDelay(0.5).setId("late").onComplete([&] { completeFrame = engine.frameCount(); });
    engine.runFrames(20);
    EXPECT_EQ(platform::tween::restartById("late"), 1);
    engine.runFrames(60);
    EXPECT_EQ(completeFrame, 20u + 30u + 6u);
}

TEST_F(TweenRestartTest, RestartsEveryTweenAndSequenceWithTheIdAndOnlyThose) {
    int calls = 0;
    tweenBar(1.0f, 1).setId("x");
    platform::tween::value(owner, 0, 1, 1).setId("x");
    platform::tween::value(owner, 0, 1, 1).setId("y");
    platform::tween::sequence(owner).appendInterval(1).appendCallback([&] { ++calls; }).setId("x");
    engine.runFrames(30);
    // The two tweens and the sequence with the id; the count covers both kinds.
    EXPECT_EQ(platform::tween::restartById("x"), 3);
    EXPECT_EQ(platform::tween::restartById("nothing"), 0);
    EXPECT_EQ(platform::tween::restartById(""), 0);  // the id of tweens given none
    // The sequence had already played 30 of its 60 frames. Had it not been restarted, its callback
    // would have come within these 59.
    engine.runFrames(59);
    EXPECT_EQ(calls, 0);
    engine.tick();
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenRestartTest, RestartInsideAFrameCountsFromThatFrame) {
    std::vector<std::uint64_t> completions;
    tweenBar(1.0f, 0.1).setId("again").setAutoKill(false).onComplete([&] {
        completions.push_back(engine.frameCount());
    });
    engine.runFrames(10);
    inNextUpdate([&] { platform::tween::restartById("again"); });  // frame 11
    engine.runFrames(10);
    // Tweens move after the updates, yet the rest of frame 11 does not count as played time: 11 +
    // 6 = 17.
    EXPECT_THAT(completions, ElementsAre(6u, 17u));
}

TEST_F(TweenRestartTest, TweenThatRestartsItselfOnCompletePlaysAgain) {
    std::vector<std::uint64_t> completions;
    TweenHandle handle;
    handle = tweenBar(1.0f, 0.05).setAutoKill(false).onComplete([&] {
        completions.push_back(engine.frameCount());
        // The callback captures handle by reference, and handle is assigned before the first tick
        // can complete the tween. The third completion does not restart, so the tween stays
        // complete.
        if (completions.size() < 3) handle.restart();
    });
    engine.runFrames(20);
    EXPECT_THAT(completions, ElementsAre(3u, 6u, 9u));
    EXPECT_TRUE(handle.isComplete());
}

TEST_F(TweenRestartTest, KilledTweenCannotBeRestarted) {
    TweenHandle handle = tweenBar(1.0f, 0.5).setId("gone").setAutoKill(false);
    // setAutoKill(false) only keeps a tween past its completion; an explicit kill still removes
    // it.
    handle.kill();
    EXPECT_FALSE(handle.restart());
    EXPECT_EQ(platform::tween::restartById("gone"), 0);
}

}  // namespace
