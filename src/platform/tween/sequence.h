#pragma once
// Sequence: tweens, pauses and callbacks played one after another, for choreographed
// moves such as cash images spreading out and flying one by one into the counter.
//
//   platform::tween::sequence(owner).prependInterval(1.0).append(moveTween)
//       .appendInterval(0.2).appendCallback([] { ... }).setId("x");
//
// A tween appended to a sequence leaves the play list and plays as its step: its own
// delay is waited out first, and it takes its start value when the sequence reaches it.
// A step whose tween is killed (or whose target is destroyed) keeps its time but does
// nothing, so the steps after it keep their times. The sequence's own target's
// destruction kills the sequence and its tweens.

#include "platform/tween/playback.h"

#include <deque>
#include <functional>
#include <string>

namespace platform {

class Tween;

class Sequence final : public Playback {
public:
    Sequence(PoolKey, TweenSystem& system) : Playback(system) {}

    // Appends a tween that plays on its own (not killed, not already a step).
    Sequence& append(Tween& tween);
    Sequence& append(const PlaybackHandle<Tween>& tween);
    Sequence& appendInterval(double seconds);
    Sequence& appendCallback(std::function<void()> callback);
    // A pause before everything appended so far: the sequence's leading delay.
    Sequence& prependInterval(double seconds);
    Sequence& prependCallback(std::function<void()> callback);

    Sequence& setDelay(double seconds);
    Sequence& setId(std::string id);
    Sequence& setAutoKill(bool autoKill);
    Sequence& onComplete(std::function<void()> callback);

    // Every step's time added up; infinite if a step loops forever.
    double duration() const;

private:
    friend class TweenSystem;
    struct Step {
        enum class Kind : std::uint8_t { Interval, Play, Callback };
        Kind kind;
        double seconds = 0;
        Tween* tween = nullptr;
        std::function<void()> callback;
    };

    bool acceptsSteps(const char* what) const;
    double play(double dt) override;
    void begin() override {}
    void rewind() override;
    void clear() override;

    std::deque<Step> steps_;  // a deque, so a callback may append steps while it runs
    std::size_t current_ = 0;
    double stepElapsed_ = 0;
};

}  // namespace platform
