// What tweens call and in which order; killing from inside a callback; tweens that share a
// setter; loops; ids and targets; handles and the node pool.

#include "tween_fixture.h"

#include "platform/log/log.h"
#include "platform/tween/tween_system.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using platform::Tween;
using platform::TweenHandle;
using testing::ElementsAre;
using tween_testing::TweenTest;

// Records the order in which tweens call their setter, onUpdate and onComplete, and what happens
// when a callback kills, replaces or starts tweens. Within a frame the setter runs first, then
// onUpdate, then onComplete on the last frame, and a kill stops whatever would follow. Later tests
// cover loops, killing by id and by target, and the pool that reuses tween nodes. Code that keeps
// a tween across frames needs a TweenHandle, because a plain reference can come to mean another
// tween once its node is reused.
class TweenCallbackTest : public TweenTest {
protected:
    // A tween that records every setter call, update and completion into events.
    Tween& recorded(float to, double seconds) {
        // The getter reads the same float the setter writes, so the tween starts from whatever bar
        // holds when it first plays.
        return platform::tween::to(
                   owner, [this] { return bar; },
                   [this](float v) {
                       bar = v;
                       events.push_back("set " + std::to_string(v));
                   },
                   to, seconds)
            .onUpdate([this](float v) { events.push_back("update " + std::to_string(v)); })
            .onComplete([this] { events.push_back("complete"); });
    }
};

TEST_F(TweenCallbackTest, LastFrameSetsTheEndValueThenUpdatesThenCompletes) {
    recorded(2.0f, 2.0 / 60).setEase(platform::Ease::Linear);
    // The tween lasts two frames; the third shows that nothing more is called after completion.
    engine.runFrames(3);
    EXPECT_THAT(events, ElementsAre("set 1.000000", "update 1.000000", "set 2.000000", "update 2.000000", "complete"));
}

TEST_F(TweenCallbackTest, ValueTweenHandsItsValueToOnUpdate) {
    std::vector<float> seen;
    platform::tween::value(owner, 10, 20, 3.0 / 60)
        .setEase(platform::Ease::Linear)
        .onUpdate([&](float v) { seen.push_back(v); });
    engine.runFrames(5);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 13.333333f, 1e-4);
    EXPECT_NEAR(seen[1], 16.666666f, 1e-4);
    // The last value is compared exactly: the end value itself is handed out, not a sum of steps
    // that may round.
    EXPECT_EQ(seen[2], 20.0f);
}

TEST_F(TweenCallbackTest, KilledInsideItsOwnUpdateStopsAtOnce) {
    Tween* self = nullptr;
    int updates = 0, completions = 0;
    // The callback reaches the tween through self, which is set once the chain returns. No
    // callback runs before the first tick, so it is never null there.
    self = &tweenBar(1.0f, 0.5).onUpdate([&](float) {
        if (++updates == 3) self->kill();
    });
    self->onComplete([&] { ++completions; });
    TweenHandle handle = *self;
    engine.runFrames(60);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(handle.isActive());
}

TEST_F(TweenCallbackTest, KilledInsideItsOwnSetterGetsNoUpdate) {
    Tween* self = nullptr;
    int updates = 0;
    // The setter runs before onUpdate in the same frame, so a kill here has to cancel the update
    // still to come. The tween must not be used as live once the setter returns.
    self = &platform::tween::to(owner, [] { return 0.0f; }, [&](float) { self->kill(); }, 1, 0.5)
                .onUpdate([&](float) { ++updates; });
    engine.runFrames(5);
    EXPECT_EQ(updates, 0);
}

TEST_F(TweenCallbackTest, KeptTweenKilledInsideItsOwnCompleteIsGone) {
    TweenHandle handle;
    // setAutoKill(false) would keep the completed tween for a restart, but the kill from its own
    // callback wins and the id finds nothing afterwards.
    handle = tweenBar(1.0f, 0.1).setAutoKill(false).setId("x").onComplete([&] { handle.kill(); });
    engine.runFrames(10);
    EXPECT_EQ(bar, 1.0f);
    EXPECT_FALSE(handle.isActive());
    EXPECT_EQ(platform::tween::restartById("x"), 0);
}

TEST_F(TweenCallbackTest, CallbackThatReplacesItselfIsSafe) {
    Tween* self = nullptr;
    std::vector<int> calls;
    self = &tweenBar(1.0f, 0.5).onUpdate([&](float) {
        calls.push_back(1);
        // This replaces the function that is still running, so it has to outlive its own
        // replacement. The new one first runs in the next frame, which gives 1, 2, 2 rather than 1
        // and 2 in the first frame.
        self->onUpdate([&](float) { calls.push_back(2); });
    });
    engine.runFrames(3);
    EXPECT_THAT(calls, ElementsAre(1, 2, 2));
}

TEST_F(TweenCallbackTest, CompleteCallbackMayStartAFollowUpTween) {
    tweenBar(1.0f, 0.1).onComplete([&] { tweenBar(0.0f, 0.1).setEase(platform::Ease::Linear); });
    engine.runFrames(6);
    EXPECT_EQ(bar, 1.0f);  // the follow-up is at its start in the frame it started
    engine.tick();
    // The follow-up was started on frame 6 and moves by one frame of its six on frame 7: 1 - 1/6,
    // about 0.833. It ends on frame 12.
    EXPECT_NEAR(bar, 1.0f - (1.0f / 60) / 0.1f, 1e-5);
    engine.runFrames(5);
    EXPECT_EQ(bar, 0.0f);
}

TEST_F(TweenCallbackTest, TweensOnOneSetterWriteInStartOrderSoTheLatestHasTheLastWord) {
    // As quick successive progress steps do to the level bar.
    float own[3] = {-1, -1, -1};
    int lastWriter = -1;
    std::uint64_t writeFrame = 0;
    auto barTo = [&](int k, float from, float to, double seconds) {
        return TweenHandle(platform::tween::value(owner, from, to, seconds)
                               .setEase(platform::Ease::Linear)
                               .onUpdate([&, k](float v) {
                                   // The first write of a new frame resets the last writer, so the
                                   // order is checked within each frame only.
                                   if (writeFrame != engine.frameCount()) lastWriter = -1;
                                   writeFrame = engine.frameCount();
                                   EXPECT_GT(k, lastWriter) << "written out of start order";
                                   lastWriter = k;
                                   // Each tween's own latest value is kept, so the loop below can
                                   // tell whose value bar holds.
                                   own[k] = v;
                                   bar = v;
                               }));
    };
    TweenHandle first = barTo(0, 0.0f, 0.25f, 0.5);  // ends on frame 30
    engine.runFrames(3);
    // Starting from the current bar avoids a jump when this tween takes over from the earlier one.
    TweenHandle second = barTo(1, bar, 0.5f, 0.2);  // ends on frame 15
    engine.runFrames(3);
    TweenHandle third = barTo(2, bar, 0.75f, 0.1);  // ends on frame 12
    std::vector<int> lastWriters;
    while (first.isActive()) {
        engine.tick();
        // The first tween outlasts the others and writes until its end, so there is a write in
        // each frame of this loop.
        ASSERT_EQ(writeFrame, engine.frameCount());
        EXPECT_EQ(bar, own[lastWriter]);
        lastWriters.push_back(lastWriter);
        if (engine.frameCount() == 12) {
            EXPECT_EQ(bar, 0.75f);
            EXPECT_FALSE(third.isActive());
        }
        if (engine.frameCount() == 15) {
            EXPECT_EQ(bar, 0.5f);
            EXPECT_FALSE(second.isActive());
        }
    }
    EXPECT_EQ(engine.frameCount(), 30u);
    // The earliest tween ends last, so the final value is its 0.25, although bar had already
    // reached 0.75.
    EXPECT_EQ(bar, 0.25f);
    // Frames 7 to 12 are the third's, 13 to 15 the second's, then the first's alone.
    std::vector<int> expected(6, 2);
    expected.insert(expected.end(), 3, 1);
    expected.insert(expected.end(), 15, 0);
    EXPECT_EQ(lastWriters, expected);
}

TEST_F(TweenCallbackTest, LoopsRestartOrYoyo) {
    struct Case {
        int loops;
        platform::LoopType type;
        float atEnd;
        int framesToComplete;  // -1: never completes
    };
    // One pass takes 6 frames, and Yoyo turns every second pass round: two passes end back at 0,
    // three at 1.
    const Case cases[] = {
        {2, platform::LoopType::Restart, 1.0f, 12},
        {2, platform::LoopType::Yoyo, 0.0f, 12},
        {3, platform::LoopType::Yoyo, 1.0f, 18},
        {-1, platform::LoopType::Restart, 0.0f, -1},
    };
    for (const Case& c : cases) {
        float v = -1;
        bool complete = false;
        platform::tween::value(owner, 0, 1, 0.1)
            .setEase(platform::Ease::Linear)
            .setLoops(c.loops, c.type)
            .onUpdate([&](float x) { v = x; })
            .onComplete([&] { complete = true; });
        const int frames = ticksUntil([&] { return complete; }, 200);
        if (c.framesToComplete < 0) {
            EXPECT_FALSE(complete) << c.loops;
            // The endless tween's callbacks refer to v and complete, which end with this
            // iteration, so it has to be killed before the next one ticks.
            platform::tween::killTarget(owner);
            continue;
        }
        EXPECT_EQ(frames, c.framesToComplete) << c.loops;
        EXPECT_EQ(v, c.atEnd) << c.loops;
    }
}

TEST_F(TweenCallbackTest, YoyoGoesThereAndBack) {
    std::vector<float> seen;
    platform::tween::value(owner, 0, 1, 0.05)
        .setEase(platform::Ease::Linear)
        .setLoops(2, platform::LoopType::Yoyo)
        .onUpdate([&](float x) { seen.push_back(x); });
    engine.runFrames(6);
    // Three frames each way: 1/3, 2/3, 1, then 2/3, 1/3, 0. The turning point is handed out once.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_NEAR(seen[1], 2.0f / 3, 1e-5);
    EXPECT_NEAR(seen[3], 2.0f / 3, 1e-5);  // on the way back
    EXPECT_EQ(seen[5], 0.0f);
}

TEST_F(TweenCallbackTest, KillTargetKillsOnlyThatTargetsTweens) {
    platform::GameObject& other = engine.createObject("Other");
    float otherValue = 0;
    tweenBar(1.0f, 0.5);
    platform::tween::value(other, 0, 1, 0.5).onUpdate([&](float v) { otherValue = v; });
    engine.runFrames(2);
    EXPECT_TRUE(platform::tween::isTweening(owner));
    EXPECT_EQ(platform::tween::killTarget(owner), 1);
    EXPECT_FALSE(platform::tween::isTweening(owner));
    EXPECT_TRUE(platform::tween::isTweening(other));
    const float held = bar;
    // Long enough for the other object's 30-frame tween to finish, while bar must stay where the
    // kill left it.
    engine.runFrames(40);
    EXPECT_EQ(bar, held);
    EXPECT_EQ(otherValue, 1.0f);
    EXPECT_FALSE(platform::tween::isTweening(other));
}

TEST_F(TweenCallbackTest, KillByIdKillsEveryTweenWithIt) {
    tweenBar(1.0f, 0.5).setId("cash");
    platform::tween::value(owner, 0, 1, 0.5).setId("cash");
    platform::tween::value(owner, 0, 1, 0.5).setId("other");
    EXPECT_EQ(platform::tween::killById("cash"), 2);
    EXPECT_EQ(platform::tween::killById("cash"), 0);
    // An empty id matches nothing, so tweens that were given no id cannot be killed by accident.
    EXPECT_EQ(platform::tween::killById(""), 0);
    // The tween with the id "other" is still playing on the same owner.
    EXPECT_TRUE(platform::tween::isTweening(owner));
}

TEST_F(TweenCallbackTest, RefusedArgumentsAreLoggedAndPlayNothingHarmful) {
    Tween& noSetter = platform::tween::to(owner, [] { return 0.0f; }, nullptr, 1, 0.5);
    EXPECT_FALSE(noSetter.isActive());
    EXPECT_TRUE(platform::Log::contains("a float tween needs a getter and a setter"));
    // A refused tween still comes back as a reference to a dead tween, so a chain of setters on it
    // stays harmless and its callbacks do not run.
    noSetter.setEase(platform::Ease::InSine).setDelay(1).onComplete([] { FAIL() << "a dead tween completed"; });

    int completions = 0;
    // The refused length plays as zero seconds, so this tween completes in the next tick.
    tweenBar(4.0f, -1).onComplete([&] { ++completions; });
    EXPECT_TRUE(platform::Log::contains("tween length -1 refused"));
    tweenBar(4.0f, 0.1).setDelay(-2).setLoops(-5);
    EXPECT_TRUE(platform::Log::contains("tween delay -2 refused"));
    EXPECT_TRUE(platform::Log::contains("tween loop count -5 refused"));
    engine.tick();
    EXPECT_EQ(completions, 1);
    // The first tween writes 4 in this frame, and the second takes its start value after that, so
    // it goes from 4 to 4.
    EXPECT_EQ(bar, 4.0f);
}

// --- handles and the node pool ---

TEST_F(TweenCallbackTest, HandleReadsEmptyOnceTheTweenIsGoneEvenAfterItsNodeIsReused) {
    TweenHandle first = tweenBar(1.0f, 0.05);
    EXPECT_TRUE(first.isActive());
    EXPECT_FALSE(first.isComplete());
    engine.runFrames(3);
    EXPECT_FALSE(first.isActive());  // completed and removed
    EXPECT_FALSE(first.isComplete());
    // A node can be reused only from the frame after its tween ended; this tick makes sure the
    // next tween may take the old one's place.
    engine.tick();
    TweenHandle second = tweenBar(0.0f, 1);
    EXPECT_TRUE(second.isActive());
    // The old handle does not follow the node to its new tween, so the kill below cannot hit the
    // wrong one.
    EXPECT_EQ(first.get(), nullptr);
    first.kill();  // reaches nothing
    EXPECT_TRUE(second.isActive());
}

TEST_F(TweenCallbackTest, KeptCompletedTweenReadsCompleteThroughItsHandle) {
    TweenHandle kept = tweenBar(1.0f, 0.05).setAutoKill(false);
    engine.runFrames(5);
    EXPECT_TRUE(kept.isActive());
    EXPECT_TRUE(kept.isComplete());
    // A kept tween is still active as an object, but a completed one does not count as tweening
    // its target.
    EXPECT_FALSE(platform::tween::isTweening(owner));
    kept.kill();
    EXPECT_FALSE(kept.isActive());
}

TEST_F(TweenCallbackTest, NodesComeBackFromTheNextFrameOnNeverInTheFrameTheyEnded) {
    Tween& first = tweenBar(1.0f, 1);
    first.kill();
    Tween& sameFrame = tweenBar(1.0f, 1);
    // Within the frame of the kill the node is not handed out again, so code still holding the
    // reference sees a dead tween.
    EXPECT_NE(&sameFrame, &first);
    EXPECT_FALSE(first.isActive());  // still a dead tween, not another one
    engine.tick();
    Tween& nextFrame = tweenBar(1.0f, 1);
    // Same address, new tween: from here on, the reference named first means nextFrame's tween.
    EXPECT_EQ(&nextFrame, &first);
    EXPECT_TRUE(nextFrame.isActive());
}

TEST_F(TweenCallbackTest, HandleFromAnotherEngineReachesNothing) {
    TweenHandle handle = tweenBar(1.0f, 1);
    {
        platform::Engine second;
        // While a second engine exists, the handle does not reach into the first. Once the inner
        // scope ends it finds its tween again.
        EXPECT_EQ(handle.get(), nullptr);
    }
    EXPECT_TRUE(handle.isActive());
}

}  // namespace

namespace {

// Its destructor kills through the handle, so freeing the component calls into the tween system.
struct HandleHolder : platform::Component {
    TweenHandle handle;
    ~HandleHolder() override { handle.kill(); }
};

TEST(TweenTeardown, ObjectsFreedWithTheEngineMayStillReachTheirTweens) {
    platform::Engine engine;
    platform::GameObject& object = engine.createObject("Bar");
    auto& holder = object.addComponent<HandleHolder>();
    // The tween is still playing when the engine goes out of scope. The component's destructor
    // then kills it during the teardown, and the test passes if that ends without a crash.
    holder.handle = platform::tween::value(object, 0, 1, 1);
    engine.tick();
    EXPECT_TRUE(holder.handle.isActive());
}

}  // namespace
