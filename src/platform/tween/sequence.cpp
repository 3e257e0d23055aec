/*
 * Plays a list of tweens, intervals and callbacks one after another within a single time budget.
 * The sequence drives its tweens itself: appending takes a tween off the system's play list, and
 * play() then hands it time when its turn comes. The current index and the time spent in that step
 * are the shared position, which prepending, playing and rewinding must keep in agreement.
 */
#include "platform/tween/sequence.h"

#include "platform/log/log.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool Sequence::acceptsSteps(const char* what) const {
    if (isActive()) return true;
    log::error("sequence \"{}\" is gone; {} cannot be added to it", id_, what);
    return false;
}

Sequence& Sequence::append(Tween& tween) {
    if (!acceptsSteps("a tween")) return *this;
    // A tween held by a different tween system is refused too, since this sequence's system could
    // not take it off its list.
    if (&tween.system_ != &system_ || !tween.isActive() || tween.parent_) {
        log::error("tween \"{}\" is gone or already a step of a sequence; sequence \"{}\" does not take it",
                   tween.id_, id_);
        return *this;
    }
    // Left on the play list, the tween would be moved on by the system as well as by the sequence.
    system_.takeOffPlayList(tween);
    tween.parent_ = this;
    // It plays from its beginning when the sequence gets to it.
    tween.phase_ = Phase::Waiting;
    tween.waited_ = 0;
    tween.played_ = 0;
    tween.began_ = false;
    steps_.push_back({Step::Kind::Play, 0, &tween, {}});
    return *this;
}

Sequence& Sequence::append(const PlaybackHandle<Tween>& tween) {
    if (Tween* t = tween.get()) return append(*t);
    // Called only for its log message, in case the sequence is gone too.
    acceptsSteps("a tween");
    log::error("a tween that is gone cannot be appended to sequence \"{}\"", id_);
    return *this;
}

namespace {
bool validInterval(double seconds) {
    if (seconds >= 0 && std::isfinite(seconds)) return true;
    log::error("sequence interval {} refused: it must be a number of seconds of at least 0", seconds);
    return false;
}
}  // namespace

Sequence& Sequence::appendInterval(double seconds) {
    if (acceptsSteps("an interval") && validInterval(seconds)) steps_.push_back({Step::Kind::Interval, seconds, nullptr, {}});
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> callback) {
    if (acceptsSteps("a callback")) steps_.push_back({Step::Kind::Callback, 0, nullptr, std::move(callback)});
    return *this;
}

Sequence& Sequence::prependInterval(double seconds) {
    if (!acceptsSteps("an interval") || !validInterval(seconds)) return *this;
    steps_.push_front({Step::Kind::Interval, seconds, nullptr, {}});
    // Pushing to the front shifts each index by one: a sequence at step 2 must now point at 3 to
    // stay on the same step. One that has not moved yet keeps 0 and plays the new step first.
    if (current_ > 0 || stepElapsed_ > 0) ++current_;  // already past it
    return *this;
}

Sequence& Sequence::prependCallback(std::function<void()> callback) {
    if (!acceptsSteps("a callback")) return *this;
    steps_.push_front({Step::Kind::Callback, 0, nullptr, std::move(callback)});
    if (current_ > 0 || stepElapsed_ > 0) ++current_;
    return *this;
}

Sequence& Sequence::setDelay(double seconds) {
    if (!retired_) setDelayChecked(seconds);
    return *this;
}

Sequence& Sequence::setId(std::string id) {
    if (!retired_) setIdText(std::move(id));
    return *this;
}

Sequence& Sequence::setAutoKill(bool autoKill) {
    if (!retired_) autoKill_ = autoKill;
    return *this;
}

Sequence& Sequence::onComplete(std::function<void()> callback) {
    if (!retired_) onComplete_ = std::move(callback);
    return *this;
}

// Includes the sequence's own delay; callbacks take no time, and killed tweens still count.
double Sequence::duration() const {
    double total = delay_;
    for (const Step& step : steps_) {
        if (step.kind == Step::Kind::Interval) total += step.seconds;
        else if (step.kind == Step::Kind::Play) total += step.tween->totalSeconds();
    }
    return total;
}

double Sequence::play(double dt) {
    double remaining = dt;
    // A callback may restart the sequence, which resets the position this loop works on, so a
    // changed count ends the call.
    const std::uint32_t restarts = restarts_;
    auto nextStep = [this] {
        ++current_;
        stepElapsed_ = 0;
    };
    while (current_ < steps_.size()) {
        Step& step = steps_[current_];  // a deque keeps it in place while steps are added
        switch (step.kind) {
        case Step::Kind::Interval: {
            const double need = step.seconds - stepElapsed_;
            if (remaining + kTimeSlack < need) {
                stepElapsed_ += remaining;
                return -1;
            }
            // Time left over flows into the next step: 0.25 s given to a 0.2 s interval leaves
            // 0.05 s.
            remaining = std::max(0.0, remaining - need);
            nextStep();
            break;
        }
        case Step::Kind::Callback:
            // Moving on before the call matters: a restart inside the callback sets the index to
            // 0, and a later advance would skip the first step.
            nextStep();
            invoke(step.callback);
            if (killed_ || restarts_ != restarts) return -1;
            break;
        case Step::Kind::Play: {
            Tween& tween = *step.tween;
            // Counts the whole budget up front, so the time is already right if the tween turns
            // out to be killed during its step.
            stepElapsed_ += remaining;
            if (!tween.killed_) {
                const double left = tween.step(remaining);
                if (killed_ || restarts_ != restarts) return -1;
                if (left >= 0) {
                    remaining = left;
                    nextStep();
                    break;
                }
                // A live tween that has not ended waits for the next step; only a killed one goes
                // on to the timing below.
                if (!tween.killed_) return -1;
            }
            // A killed step still takes its time.
            const double length = tween.totalSeconds();
            if (stepElapsed_ + kTimeSlack < length) return -1;
            // For a killed 0.5 s tween with 0.6 s elapsed, 0.1 s passes to the next step.
            remaining = std::max(0.0, stepElapsed_ - length);
            nextStep();
            break;
        }
        }
    }
    // An empty sequence gets here directly and completes with its whole time left over.
    completeNow();
    return remaining;
}

void Sequence::rewind() {
    // The steps reached so far go back to their starts, the latest first.
    const std::size_t reached = std::min(current_ + 1, steps_.size());
    // When two tweens move the same property, going backwards leaves the earliest start value in
    // place.
    for (std::size_t i = reached; i-- > 0;) {
        if (killed_) return;
        Step& step = steps_[i];
        if (step.kind == Step::Kind::Play && !step.tween->killed_) step.tween->rewind();
    }
    phase_ = Phase::Waiting;
    waited_ = 0;
    current_ = 0;
    stepElapsed_ = 0;
}

void Sequence::clear() {
    Playback::clear();
    // Drops the callbacks and the pointers to the tweens, not the tweens themselves.
    steps_.clear();
    current_ = 0;
    stepElapsed_ = 0;
}

}  // namespace platform
