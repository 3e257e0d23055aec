// Timed routines and delayed calls: when they resume, what freezes them, what stops them.

#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

namespace {

using platform::GameObject;
using platform::Routine;

// The routines note in resumedAt when they are resumed, so the tests can check timing by its
// numbers. They use the component's members after their waits, so they must not be resumed once it
// is destroyed.
struct Timeline : platform::Component {
    std::vector<double> resumedAt;  // game time at each resume
    Routine waitThenMark(double seconds, int times = 1) {
        for (int i = 0; i < times; ++i) {
            co_await wait(seconds);
            resumedAt.push_back(engine().time());
        }
    }
    // Records unscaledTime, since game time may be standing still while this wait runs.
    Routine realtimeMark(double seconds) {
        co_await waitRealtime(seconds);
        resumedAt.push_back(engine().unscaledTime());
    }
    Routine everyFrame(int frames) {
        for (int i = 0; i < frames; ++i) {
            co_await nextFrame();
            resumedAt.push_back(engine().time());
        }
    }
    Routine stopsItself() {
        co_await wait(0.1);
        resumedAt.push_back(1);
        // The call returns into the running body, which goes on to the next wait and is not
        // resumed from it, so the 2 is not recorded.
        stopAllRoutines();
        co_await wait(0.1);
        resumedAt.push_back(2);
    }
    Routine throws() {
        // Waiting first makes the exception come out of a frame's resume and not out of
        // startRoutine.
        co_await wait(0.1);
        throw std::runtime_error("the den collapsed");
    }
};

class RoutineTest : public testing_support::EngineTest {
protected:
    // The base class and its engine are built before this member, as the initialiser needs.
    Timeline& timeline = engine.createObject("Timeline").addComponent<Timeline>();
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    int steps = 0;
    struct Counter : platform::Component {
        Routine run(int& steps) {
            ++steps;
            co_await wait(1);
            ++steps;
        }
    };
    auto& c = engine.createObject("C").addComponent<Counter>();
    // The routine keeps a reference to steps across its wait, so the variable must live until the
    // routine ends.
    c.startRoutine(c.run(steps));
    EXPECT_EQ(steps, 1);
    engine.advance(1.0);
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, WaitResumesOnTheFirstFrameThatReachesItsTime) {
    const double frame = 1.0 / 60.0;
    for (double seconds : {0.05, 0.1, 0.5, 1.0, 3.0, 7.0}) {
        SCOPED_TRACE(seconds);
        timeline.resumedAt.clear();
        const double startedAt = engine.time();
        timeline.startRoutine(timeline.waitThenMark(seconds));
        // The extra 0.2 s is 12 frames, so a late resume is measured as late instead of missing.
        engine.advance(seconds + 0.2);
        ASSERT_EQ(timeline.resumedAt.size(), 1u);
        const double late = timeline.resumedAt[0] - (startedAt + seconds);
        // A wait of 0.05 s is exactly 3 frames, and summed frame times can land a hair below the
        // target. The tolerance covers that rounding, not a resume one frame early.
        EXPECT_GE(late, -1e-9);
        EXPECT_LT(late, frame);
    }
}

TEST_F(RoutineTest, RepeatedWaitsDoNotDrift) {
    timeline.startRoutine(timeline.waitThenMark(0.5, 20));
    // 20 waits of 0.5 s end at 10.0 s. Losing one frame per wait would put the last resume 20
    // frames, a third of a second, late; one frame is allowed.
    engine.advance(10.1);
    ASSERT_EQ(timeline.resumedAt.size(), 20u);
    EXPECT_NEAR(timeline.resumedAt.back(), 10.0, 1.0 / 60.0);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesWaitsAndDelayedCallsButNotRealTimeOrFrames) {
    int called = 0;
    timeline.startRoutine(timeline.waitThenMark(0.5));
    timeline.callLater([&] { ++called; }, 0.5);
    engine.setTimeScale(0);
    EXPECT_EQ(platform::Journal::count("timescale 0"), 1u);
    engine.advance(5.0);
    EXPECT_TRUE(timeline.resumedAt.empty());
    EXPECT_EQ(called, 0);

    timeline.startRoutine(timeline.realtimeMark(0.5));
    timeline.startRoutine(timeline.everyFrame(2));
    engine.advance(0.6);
    EXPECT_EQ(timeline.resumedAt.size(), 3u);  // two frames and the real-time wait

    // No game time passed while frozen, so both waits still have their full 0.5 s to go. The
    // routine then adds a fourth mark to the three already there.
    engine.setTimeScale(1);
    engine.advance(0.5);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(timeline.resumedAt.size(), 4u);
}

TEST_F(RoutineTest, HidingTheObjectStopsItsRoutinesForGood) {
    timeline.startRoutine(timeline.waitThenMark(0.5));
    engine.advance(0.2);
    // Hidden with 0.3 s of the wait left; showing the object again straight away does not bring
    // the routine back.
    timeline.gameObject().setActive(false);
    timeline.gameObject().setActive(true);
    engine.advance(1.0);
    EXPECT_TRUE(timeline.resumedAt.empty());
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, DisablingTheComponentLetsItsRoutinesRun) {
    timeline.startRoutine(timeline.waitThenMark(0.5));
    // Unlike hiding the object, this leaves the wait running.
    timeline.setEnabled(false);
    engine.advance(1.0);
    EXPECT_EQ(timeline.resumedAt.size(), 1u);
}

TEST_F(RoutineTest, RoutineOnAHiddenObjectNeverRuns) {
    timeline.gameObject().setActive(false);
    auto id = timeline.startRoutine(timeline.waitThenMark(0.1));
    // A start on a hidden object is refused: the handle is invalid and the scheduler holds
    // nothing.
    EXPECT_FALSE(id.valid());
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOne) {
    auto first = timeline.startRoutine(timeline.waitThenMark(0.5));
    timeline.startRoutine(timeline.waitThenMark(0.5));
    timeline.stopRoutine(first);
    engine.advance(1.0);
    EXPECT_EQ(timeline.resumedAt.size(), 1u);
}

TEST_F(RoutineTest, RoutineCanStopItselfAndDestroyingTheComponentStopsTheRest) {
    timeline.startRoutine(timeline.stopsItself());
    engine.advance(1.0);
    EXPECT_THAT(timeline.resumedAt, testing::ElementsAre(1));

    timeline.startRoutine(timeline.waitThenMark(0.5));
    engine.destroy(timeline);
    engine.advance(1.0);
    // The component is gone by now, so the check asks the scheduler instead of reading timeline.
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, FailingRoutineIsLoggedAndEnds) {
    timeline.startRoutine(timeline.throws());
    engine.advance(0.5);
    EXPECT_TRUE(platform::Log::contains("the den collapsed"));
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, RepeatingCallKeepsItsPeriodUntilCancelled) {
    std::vector<double> at;
    timeline.callRepeating([&] { at.push_back(engine.time()); }, 0.1, 1.0, "tick");
    EXPECT_TRUE(timeline.isCalling("tick"));
    engine.advance(3.2);
    // The first call comes at 0.1 s and the rest one second apart: 0.1, 1.1, 2.1 and 3.1 make four
    // within 3.2 s.
    ASSERT_EQ(at.size(), 4u);
    EXPECT_NEAR(at[3], 3.1, 1.0 / 60.0);
    timeline.cancelCalls("tick");
    EXPECT_FALSE(timeline.isCalling("tick"));
    engine.advance(2.0);
    EXPECT_EQ(at.size(), 4u);
}

TEST_F(RoutineTest, DelayedCallsSurviveHidingButNotDestruction) {
    int called = 0;
    timeline.callLater([&] { ++called; }, 0.5);
    // Hiding ends routines, but a delayed call still comes due.
    timeline.gameObject().setActive(false);
    engine.advance(1.0);
    EXPECT_EQ(called, 1);

    timeline.callLater([&] { ++called; }, 0.5);
    engine.destroy(timeline.gameObject());
    engine.advance(1.0);
    EXPECT_EQ(called, 1);
}

TEST_F(RoutineTest, ACallThatSchedulesAnotherDoesNotRunItInTheSameFrame) {
    std::vector<std::uint64_t> frames;
    timeline.callLater(
        [&] {
            frames.push_back(engine.frameCount());
            // A delay of 0 means the next frame. If it ran in the same one, a call that keeps
            // rescheduling itself this way would stop the frame from ending.
            timeline.callLater([&] { frames.push_back(engine.frameCount()); }, 0);
        },
        0.1);
    engine.advance(0.5);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
}

}  // namespace
