// Sequences: a leading delay, tweens one after another, intervals and callbacks at their
// times, and what killing and destroying does to them.

#include "tween_fixture.h"

#include "platform/log/log.h"
#include "platform/tween/tween_system.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

namespace {

using platform::SequenceHandle;
using platform::TweenHandle;
using testing::ElementsAre;
using tween_testing::TweenTest;

// Builds sequences out of intervals, tweens and callbacks, and checks the frame in which each step
// happens. The owner holds the sequence while many steps animate a second object, so the tests can
// tell the sequence's lifetime from that of a step's target. Step times add up at 60 frames a
// second, and a callback takes no time of its own. A step that is killed or loses its target still
// uses up its time, whereas destroying the owner ends the sequence with its steps.
class SequenceTest : public TweenTest {
protected:
    platform::GameObject& image = engine.createObject("Image");
    std::uint64_t frame() const { return engine.frameCount(); }
};

TEST_F(SequenceTest, LeadingDelayThenStepsAtTheirTimes) {
    platform::Transform& t = image.transform();
    t.setPosition({0, 0, 0});
    std::vector<std::string> log;
    platform::tween::sequence(owner)
        .prependInterval(1.0)
        .append(platform::tween::move(t, {0, 3, 0}, 0.5).onComplete([&] { log.push_back("moved " + std::to_string(frame())); }))
        .appendInterval(0.2)
        .appendCallback([&] { log.push_back("called " + std::to_string(frame())); })
        .onComplete([&] { log.push_back("done " + std::to_string(frame())); })
        .setId("x");
    // Frame 60 is exactly where the move begins, so the object is still at its start and first
    // moves on frame 61.
    engine.runFrames(60);  // the leading second
    EXPECT_NEAR(t.position().y, 0.0f, 1e-6);
    engine.tick();
    EXPECT_GT(t.position().y, 0.0f);
    engine.runFrames(60);
    EXPECT_EQ(t.position(), glm::vec3(0, 3, 0));
    // 60 + 30 frames end the move and 12 more end the interval. The callback takes no time, so the
    // sequence completes in the same frame, after it.
    EXPECT_THAT(log, ElementsAre("moved 90", "called 102", "done 102"));
}

TEST_F(SequenceTest, LeadingDelayGivenAfterTheStepsStillComesFirst) {
    // As the cash burst builds each image's flight: the move first, then the delay.
    std::uint64_t landed = 0;
    platform::tween::sequence(owner)
        .append(platform::tween::move(image.transform(), {5, 0, 0}, 0.35).setEase(platform::Ease::InSine).onComplete([&] {
            landed = frame();
        }))
        .prependInterval(3 * 0.025);
    // The delay is 0.075 s, or 4.5 frames, so the move begins in the middle of frame 5.
    engine.runFrames(4);
    EXPECT_EQ(image.transform().position(), glm::vec3(0));
    engine.runFrames(30);
    EXPECT_EQ(landed, 26u);  // 0.075 s + 0.35 s = 25.5 frames
}

TEST_F(SequenceTest, AppendedTweenTakesItsStartValueWhenTheSequenceReachesIt) {
    platform::Transform& t = image.transform();
    platform::tween::sequence(owner)
        .append(platform::tween::move(t, {1, 0, 0}, 0.1))
        .append(platform::tween::move(t, {1, 2, 0}, 0.1).setEase(platform::Ease::Linear));
    engine.runFrames(6);
    EXPECT_EQ(t.position(), glm::vec3(1, 0, 0));
    engine.runFrames(3);
    // Half way through the second move. Had its start been taken when it was appended, at the
    // origin, x would be 0.5 here instead of 1.
    EXPECT_NEAR(glm::distance(t.position(), glm::vec3(1, 1, 0)), 0.0f, 1e-5);
    engine.runFrames(3);
    EXPECT_EQ(t.position(), glm::vec3(1, 2, 0));
}

TEST_F(SequenceTest, StepsOwnDelayIsPartOfItsTime) {
    std::uint64_t called = 0;
    platform::tween::sequence(owner)
        .append(tweenBar(1.0f, 0.1).setDelay(0.2))
        .appendCallback([&] { called = frame(); });
    engine.runFrames(30);
    // 0.2 s of delay and 0.1 s of tween make 18 frames; with the delay left out the callback would
    // come on frame 6.
    EXPECT_EQ(called, 18u);
}

TEST_F(SequenceTest, CallbacksAndZeroLengthStepsRunInTheirOrderInOneFrame) {
    std::vector<std::string> log;
    platform::tween::sequence(owner)
        .appendCallback([&] { log.push_back("a"); })
        .append(tweenBar(2.0f, 0).onComplete([&] { log.push_back("tween " + std::to_string(bar)); }))
        .appendCallback([&] { log.push_back("b"); })
        .prependCallback([&] { log.push_back("first"); });
    engine.tick();
    // The tween's entry shows 2, so a step of zero length writes its end value before its
    // onComplete, and both come before the next callback.
    EXPECT_THAT(log, ElementsAre("first", "a", "tween 2.000000", "b"));
}

TEST_F(SequenceTest, DestroyedStepTargetKeepsItsTimeSoLaterStepsKeepTheirs) {
    float imageValue = 0;
    std::uint64_t called = 0;
    platform::tween::sequence(owner)
        .append(platform::tween::value(image, 0, 1, 0.5).onUpdate([&](float v) { imageValue = v; }))
        .appendCallback([&] { called = frame(); });
    engine.runFrames(10);
    const float held = imageValue;
    // The step is 10 frames into its 30. Its value freezes here, but the callback after it still
    // waits for frame 30.
    engine.destroy(image);
    engine.runFrames(30);
    EXPECT_EQ(imageValue, held);
    EXPECT_EQ(called, 30u);
}

TEST_F(SequenceTest, KilledStepIsSilentAndTheSequenceGoesOn) {
    int stepUpdates = 0;
    std::uint64_t called = 0;
    TweenHandle step = platform::tween::value(image, 0, 1, 0.2).onUpdate([&](float) { ++stepUpdates; });
    platform::tween::sequence(owner).append(step).appendCallback([&] { called = frame(); });
    engine.runFrames(3);
    // Killing by target reaches a tween inside a sequence too; the sequence itself belongs to
    // owner and is not counted.
    EXPECT_EQ(platform::tween::killTarget(image), 1);
    EXPECT_FALSE(step.isActive());
    engine.runFrames(20);
    EXPECT_EQ(stepUpdates, 3);
    // The dead step still fills its 0.2 s, or 12 frames.
    EXPECT_EQ(called, 12u);
}

TEST_F(SequenceTest, DestroyedOwnerKillsTheSequenceAndItsSteps) {
    int updates = 0, calls = 0, completions = 0;
    TweenHandle step = platform::tween::value(image, 0, 1, 0.2).onUpdate([&](float) { ++updates; });
    SequenceHandle sequence = platform::tween::sequence(owner)
                                  .append(step)
                                  .appendCallback([&] { ++calls; })
                                  .onComplete([&] { ++completions; });
    engine.runFrames(3);
    // The step's target, image, is still alive, so the step can only stop because its sequence
    // goes with the owner.
    engine.destroy(owner);
    engine.runFrames(30);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(sequence.isActive());
    EXPECT_FALSE(step.isActive());
    EXPECT_FALSE(platform::tween::isTweening(image));
}

TEST_F(SequenceTest, IsTweeningCoversTheTargetsOfItsSteps) {
    platform::tween::sequence(owner).appendInterval(0.1).append(platform::tween::value(image, 0, 1, 0.1));
    EXPECT_TRUE(platform::tween::isTweening(owner));
    // The step on image is still waiting behind the interval, but its target already counts as
    // tweening.
    EXPECT_TRUE(platform::tween::isTweening(image));
    // Interval and tween take 12 frames together; one more leaves room for rounding.
    engine.runFrames(13);
    EXPECT_FALSE(platform::tween::isTweening(owner));
    EXPECT_FALSE(platform::tween::isTweening(image));
}

TEST_F(SequenceTest, RestartByIdReplaysFromTheLeadingDelayAndRewindsItsTweens) {
    platform::Transform& t = image.transform();
    std::vector<std::uint64_t> calls;
    platform::tween::sequence(owner)
        .prependInterval(0.5)
        .append(platform::tween::move(t, {0, 1, 0}, 0.1))
        .append(platform::tween::scale(t, glm::vec3(3), 0.1))
        .appendCallback([&] { calls.push_back(frame()); })
        .setAutoKill(false)
        .setId("burst");
    engine.runFrames(60);
    ASSERT_THAT(calls, ElementsAre(42u));
    EXPECT_EQ(platform::tween::restartById("burst"), 1);
    // Both steps rewind at once, inside the restart call, before any frame runs.
    EXPECT_EQ(t.position(), glm::vec3(0));
    EXPECT_EQ(t.localScale(), glm::vec3(1));
    // These 30 frames replay only the leading half second. The moves and the callback take 12
    // more, which puts the second call on 60 + 42 = 102.
    engine.runFrames(30);
    EXPECT_EQ(t.position(), glm::vec3(0));
    engine.runFrames(30);
    EXPECT_THAT(calls, ElementsAre(42u, 102u));
    EXPECT_EQ(t.position(), glm::vec3(0, 1, 0));
    EXPECT_EQ(t.localScale(), glm::vec3(3));
}

TEST_F(SequenceTest, CallbackThatRestartsItsOwnSequenceDoesNotSpinInOneFrame) {
    int calls = 0;
    platform::tween::sequence(owner)
        .appendCallback([&] {
            // The limit of 100 ends the test with a wrong count, rather than a hang, if the
            // restart were played again within the same frame.
            if (++calls < 100) platform::tween::restartById("loop");
        })
        .setId("loop");
    engine.runFrames(3);
    // A restarted sequence begins again in the next frame, so three frames give one call each. The
    // restart comes from inside a step, so it works without setAutoKill(false).
    EXPECT_EQ(calls, 3);
}

TEST_F(SequenceTest, CallbackMayAppendToItsOwnSequence) {
    std::vector<int> log;
    platform::Sequence* self = nullptr;
    self = &platform::tween::sequence(owner).appendCallback([&] {
        log.push_back(1);
        // The running callback is the last step, yet steps added from inside it are still played
        // before the sequence counts as complete. The new interval takes 3 frames, which fits in
        // the 5 run below.
        self->appendInterval(0.05).appendCallback([&] { log.push_back(2); });
    });
    engine.runFrames(5);
    EXPECT_THAT(log, ElementsAre(1, 2));
}

TEST_F(SequenceTest, RefusesTweensThatAreGoneOrAlreadySteps) {
    platform::Tween& step = platform::tween::value(image, 0, 1, 0.1);
    platform::Sequence& first = platform::tween::sequence(owner).append(step);
    platform::Sequence& second = platform::tween::sequence(owner).append(step);
    EXPECT_TRUE(platform::Log::contains("already a step of a sequence"));
    // The tween stays with the sequence that took it first, and the refused append adds no time to
    // the second.
    EXPECT_EQ(step.sequence(), &first);
    EXPECT_DOUBLE_EQ(second.duration(), 0.0);

    TweenHandle gone = platform::tween::value(image, 0, 1, 0.1);
    gone.kill();
    second.append(gone);
    EXPECT_TRUE(platform::Log::contains("a tween that is gone cannot be appended"));
    // A step has no timeline of its own to rewind, so its restart is refused and logged.
    EXPECT_FALSE(step.restart());
    EXPECT_TRUE(platform::Log::contains("restarts with its sequence"));

    engine.runFrames(2);  // the empty sequence has completed and is gone
    second.appendInterval(1);
    EXPECT_TRUE(platform::Log::contains("is gone; an interval cannot be added"));
}

TEST_F(SequenceTest, DurationAddsUpItsSteps) {
    platform::Sequence& s = platform::tween::sequence(owner)
                                .prependInterval(1)
                                .append(platform::tween::value(image, 0, 1, 0.5).setDelay(0.25).setLoops(2))
                                .appendInterval(0.2)
                                .appendCallback([] {});
    // The step's delay counts once and its length once per loop: 0.25 + 2 * 0.5. The callback adds
    // nothing.
    EXPECT_DOUBLE_EQ(s.duration(), 1 + 0.25 + 1.0 + 0.2);
    // A loop count of -1 never ends, so the sequence's length becomes infinite.
    s.append(platform::tween::value(image, 0, 1, 0.5).setLoops(-1));
    EXPECT_TRUE(std::isinf(s.duration()));
}

}  // namespace
