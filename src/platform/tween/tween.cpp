/*
 * Turns played time into values: begin() fixes the start value, play() adds up the time and picks
 * the eased value, and apply() hands it to the setter and then to onUpdate. The chained setters
 * leave a retired tween alone, since its node only waits to be reused. rewind() puts a tween back
 * before its delay, while clear() wipes the node for its next use. The free functions at the end
 * forward to the current engine's TweenSystem.
 */
#include "platform/tween/tween.h"

#include "platform/log/log.h"
#include "platform/object/transform.h"
#include "platform/runtime/engine.h"
#include "platform/tween/tween_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

Tween& Tween::setEase(Ease curve) {
    if (!retired_) ease_ = curve;
    return *this;
}

Tween& Tween::setDelay(double seconds) {
    if (!retired_) setDelayChecked(seconds);
    return *this;
}

Tween& Tween::setId(std::string id) {
    if (!retired_) setIdText(std::move(id));
    return *this;
}

Tween& Tween::setLoops(int loops, LoopType type) {
    if (retired_) return *this;
    // A refused call changes neither the count nor the loop type.
    if (loops < -1) {
        log::error("tween loop count {} refused: it must be -1 (forever) or at least 0", loops);
        return *this;
    }
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::setAutoKill(bool autoKill) {
    if (!retired_) autoKill_ = autoKill;
    return *this;
}

Tween& Tween::onUpdate(std::function<void(float)> callback) {
    if (!retired_) onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    if (retired_) return *this;
    // An empty callback must become a null onUpdate_: wrapped in the lambda it would look set, and
    // calling it would throw.
    if (callback) onUpdate_ = [callback = std::move(callback)](float) { callback(); };
    else onUpdate_ = nullptr;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (!retired_) onComplete_ = std::move(callback);
    return *this;
}

double Tween::totalSeconds() const {
    // An endless tween of zero length is not infinite, because play() completes it on its first
    // step.
    if (loops_ < 0 && duration_ > 0) return std::numeric_limits<double>::infinity();
    return delay_ + duration_ * std::max(loops_, 1);
}

void Tween::begin() {
    // hasFrom_ survives rewind(), so a restarted tween plays from the start value it first took
    // and does not ask the getter again.
    if (!hasFrom_) {
        if (kind_ == Kind::Float) from_ = glm::vec3(getFloat_ ? getFloat_() : to_.x);
        else from_ = getVector_ ? getVector_() : to_;
        hasFrom_ = true;
    }
    began_ = true;
}

// Returns -1 while the tween has more to play or was killed, otherwise the time left over after
// its end: a single 0.35 s loop with 0.40 s played returns 0.05.
double Tween::play(double dt) {
    played_ += dt;
    const int loops = loops_ > 0 ? loops_ : 1;
    // The slack ends a tween whose summed frame times fall a rounding error short. Zero length
    // must end here too, as the code below divides by duration_.
    if (duration_ <= 0 || (loops_ > 0 && played_ + kTimeSlack >= duration_ * loops)) {
        // An even number of yoyo loops comes back to where it started.
        const bool endsAtStart = duration_ > 0 && loopType_ == LoopType::Yoyo && loops % 2 == 0;
        apply(endsAtStart ? from_ : to_, endsAtStart ? 0.0f : 1.0f);
        // The setter or onUpdate may have killed the tween, which must then not complete.
        if (killed_) return -1;
        const double left = std::max(0.0, played_ - duration_ * loops);
        completeNow();
        return left;
    }
    // With a duration of 0.5 and 0.7 s played, cycle is 1 and t is 0.4; a Yoyo tween is then on
    // its way back and eases 0.6.
    const double cycle = std::floor((played_ + kTimeSlack) / duration_);
    // The slack can start a cycle slightly early, making the quotient just negative; the clamp
    // holds it at 0.
    const double t = std::clamp((played_ - cycle * duration_) / duration_, 0.0, 1.0);
    const bool backward = loopType_ == LoopType::Yoyo && std::fmod(cycle, 2.0) == 1.0;
    const float fraction = ease(ease_, static_cast<float>(backward ? 1 - t : t));
    apply(from_ + (to_ - from_) * fraction, fraction);
    return -1;
}

void Tween::apply(glm::vec3 value, float fraction) {
    // Checked before every write, since the setter may reach into the target.
    if (targetGone()) {
        kill();
        return;
    }
    if (kind_ == Kind::Float) {
        invoke(setFloat_, value.x);
        if (!killed_) invoke(onUpdate_, value.x);
    } else {
        invoke(setVector_, value);
        if (!killed_) invoke(onUpdate_, fraction);
    }
}

void Tween::rewind() {
    // Read before the reset: a tween still in its delay has written nothing, so there is no start
    // value to put back.
    const bool wasPlaying = began_;
    phase_ = Phase::Waiting;
    waited_ = 0;
    played_ = 0;
    began_ = false;
    if (wasPlaying && hasFrom_ && !killed_) apply(from_, 0.0f);
}

// Dropping the callbacks also releases what they captured, and a hasFrom_ left true would make the
// next use skip its getter.
void Tween::clear() {
    Playback::clear();
    kind_ = Kind::Float;
    getFloat_ = nullptr;
    setFloat_ = nullptr;
    getVector_ = nullptr;
    setVector_ = nullptr;
    onUpdate_ = nullptr;
    from_ = to_ = glm::vec3(0);
    hasFrom_ = false;
    began_ = false;
    ease_ = Ease::OutQuad;
    loopType_ = LoopType::Restart;
    loops_ = 1;
    duration_ = 0;
    played_ = 0;
}

namespace tween {

Tween& to(Object& target, std::function<float()> getter, std::function<void(float)> setter, float to,
          double seconds) {
    return TweenSystem::of(Engine::current()).to(target, std::move(getter), std::move(setter), to, seconds);
}

Tween& move(Transform& transform, glm::vec3 to, double seconds) {
    return TweenSystem::of(Engine::current()).move(transform, to, seconds);
}

Tween& scale(Transform& transform, glm::vec3 to, double seconds) {
    return TweenSystem::of(Engine::current()).scale(transform, to, seconds);
}

Tween& value(Object& target, float from, float to, double seconds) {
    return TweenSystem::of(Engine::current()).value(target, from, to, seconds);
}

Sequence& sequence(Object& target) { return TweenSystem::of(Engine::current()).sequence(target); }

int restartById(std::string_view id) { return TweenSystem::of(Engine::current()).restartById(id); }

int killById(std::string_view id) { return TweenSystem::of(Engine::current()).killById(id); }

int killTarget(const Object& target) { return TweenSystem::of(Engine::current()).killTarget(target); }

bool isTweening(const Object& target) { return TweenSystem::of(Engine::current()).isTweening(target); }

}  // namespace tween

}  // namespace platform
