/*
 * Holds the life cycle shared by tweens and sequences: waiting out the delay, playing, completing,
 * and being killed or restarted. A step first checks that the target still exists, then spends
 * time on the delay, and passes what is left to the derived play(). Names carry system, index and
 * generation, so a lookup can tell one use of a pooled node from another.
 */
#include "platform/tween/playback.h"

#include "platform/log/log.h"
#include "platform/object/ref.h"
#include "platform/runtime/engine.h"
#include "platform/tween/tween_system.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Playback::kill() {
    if (killed_) return;
    killed_ = true;
    // A step of a sequence stays with its sequence, which keeps its time.
    if (!parent_ && !retired_) system_.retire(*this);
}

bool Playback::restart() {
    if (killed_ || retired_) return false;
    if (parent_) {
        log::error("tween \"{}\" is a step of a sequence; it restarts with its sequence", id_);
        return false;
    }
    // A play() call that is still running compares this count to notice that a callback restarted
    // it.
    ++restarts_;
    startFrame_ = system_.startMark();
    rewind();
    return !killed_;
}

Object* Playback::target() const { return Object::resolve(target_); }

bool Playback::targets(const Object& object) const { return target_.valid() && target_ == object.handle(); }

bool Playback::targetGone() const { return Object::resolve(target_) == nullptr; }

double Playback::step(double dt) {
    if (killed_ || phase_ == Phase::Complete) return -1;
    if (targetGone()) {
        kill();
        return -1;
    }
    if (phase_ == Phase::Waiting) {
        waited_ += dt;
        if (waited_ + kTimeSlack < delay_) return -1;
        // Time beyond the delay is not lost: with a 0.5 s delay and 0.53 s waited, 0.03 s is
        // played at once.
        dt = std::max(0.0, waited_ - delay_);
        phase_ = Phase::Playing;
        begin();
        if (killed_) return -1;
    }
    return play(dt);
}

void Playback::prepare(ObjectHandle target) {
    target_ = target;
    killed_ = false;
    retired_ = false;
    autoKill_ = true;
    phase_ = Phase::Waiting;
    delay_ = 0;
    waited_ = 0;
    parent_ = nullptr;
    restarts_ = 0;
    startFrame_ = system_.startMark();
}

void Playback::clear() {
    target_ = {};
    id_.clear();
    onComplete_ = nullptr;
    parent_ = nullptr;
}

void Playback::setDelayChecked(double seconds) {
    // The negated comparison also refuses NaN, and the second test refuses infinity.
    if (!(seconds >= 0) || !std::isfinite(seconds)) {
        log::error("tween delay {} refused: it must be a number of seconds of at least 0", seconds);
        return;
    }
    delay_ = seconds;
}

void Playback::completeNow() {
    // The phase is set first, so a restart made inside the callback is not overwritten with
    // Complete.
    phase_ = Phase::Complete;
    invoke(onComplete_);
}

PlaybackName nameOf(const Playback& playback) {
    return {playback.system_.serial(), playback.poolIndex_, playback.generation_};
}

Playback* findPlayback(bool sequence, const PlaybackName& name) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    TweenSystem& system = TweenSystem::of(*engine);
    // Another engine's system could hold an unrelated node at the same index and generation.
    if (system.serial() != name.system) return nullptr;
    return system.find(sequence, name.index, name.generation);
}

}  // namespace platform
