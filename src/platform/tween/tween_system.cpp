/*
 * Keeps tweens and sequences in one play list and steps it once in each frame's tween phase.
 * Starting a playback takes a node from a slot pool and lists it; retiring it nulls its entry at
 * once, but its node returns to the pool only in a later frame's phase. Entries are nulled, not
 * erased, so that indices hold while callbacks start and kill playbacks during a pass, and the
 * list is compacted afterwards. A tween that has become a step is off the list and is reached
 * through its sequence.
 */
#include "platform/tween/tween_system.h"

#include "platform/log/log.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"

#include <cmath>

namespace platform {
namespace {
std::uint32_t g_nextSerial = 1;

double checkedLength(double seconds) {
    // NaN fails the comparison and infinity fails isfinite, so both end up as 0, which makes a
    // tween jump to its end value on its first step.
    if (seconds >= 0 && std::isfinite(seconds)) return seconds;
    log::error("tween length {} refused: it must be a number of seconds of at least 0; it plays for 0 s", seconds);
    return 0;
}
}  // namespace

TweenSystem& TweenSystem::of(Engine& engine) { return engine.attachment<TweenSystem>(); }

TweenSystem::TweenSystem(Engine& engine) : engine_(engine), serial_(g_nextSerial++) {
    // After wrapping around, the counter skips 0, so no system gets that serial.
    if (g_nextSerial == 0) g_nextSerial = 1;
    playing_.reserve(256);
    // The hook captures this, so the destructor has to remove it.
    hookId_ = engine_.addPhaseHook(FramePhase::Tweens, [this] { advance(); });
}

TweenSystem::~TweenSystem() { engine_.removePhaseHook(hookId_); }

// --- starting ---

std::uint64_t TweenSystem::startMark() const {
    // advance() compares this mark with the current frame, so a playback started within a frame is
    // stepped by 0 s in it, not by time that passed before it existed.
    return engine_.inFrame() ? engine_.frameCount() : Playback::kNoFrame;
}

template <class T>
T& TweenSystem::takeNode(SlotPool<std::unique_ptr<T>, T>& pool) {
    const auto handle = pool.acquire();
    std::unique_ptr<T>& slot = *pool.get(handle);
    // The object stays in its slot between uses, so only the first use of a slot allocates one.
    if (!slot) slot = std::make_unique<T>(PoolKey{}, *this);
    T& node = *slot;
    // Index and generation together name this use of the node; find() looks it up by them.
    node.poolIndex_ = handle.slot;
    node.generation_ = handle.generation;
    // Room for every node to end at once without growing the list then.
    retired_.reserve(tweens_.slotCount() + sequences_.slotCount());
    return node;
}

template <class T>
void TweenSystem::giveBack(SlotPool<std::unique_ptr<T>, T>& pool, T& node) {
    // The index and generation are read after clear(), so clear() must leave them alone.
    node.clear();
    pool.release({node.poolIndex_, node.generation_});
}

Tween& TweenSystem::newTween(Object& target, double seconds) {
    Tween& tween = takeNode(tweens_);
    tween.prepare(target.handle());
    tween.duration_ = checkedLength(seconds);
    // Already on the list while the caller still fills in the values and functions; nothing steps
    // it in between.
    addToPlayList(tween);
    return tween;
}

Sequence& TweenSystem::newSequence(Object& target) {
    Sequence& sequence = takeNode(sequences_);
    sequence.prepare(target.handle());
    addToPlayList(sequence);
    return sequence;
}

Tween& TweenSystem::to(Object& target, std::function<float()> getter, std::function<void(float)> setter, float to,
                       double seconds) {
    Tween& tween = newTween(target, seconds);
    tween.kind_ = Tween::Kind::Float;
    tween.to_ = glm::vec3(to);
    if (!getter || !setter) {
        log::error("a float tween needs a getter and a setter; this one does not play");
        // The dead tween is still returned, so that chained calls have an object to work on.
        tween.kill();
        return tween;
    }
    tween.getFloat_ = std::move(getter);
    tween.setFloat_ = std::move(setter);
    return tween;
}

Tween& TweenSystem::toVector(Object& target, std::function<glm::vec3()> getter,
                             std::function<void(glm::vec3)> setter, glm::vec3 to, double seconds) {
    Tween& tween = newTween(target, seconds);
    tween.kind_ = Tween::Kind::Vector;
    tween.to_ = to;
    if (!getter || !setter) {
        log::error("a vector tween needs a getter and a setter; this one does not play");
        tween.kill();
        return tween;
    }
    tween.getVector_ = std::move(getter);
    tween.setVector_ = std::move(setter);
    return tween;
}

Tween& TweenSystem::move(Transform& transform, glm::vec3 to, double seconds) {
    // The setter holds a bare pointer and relies on apply() first checking that the target, the
    // transform's object, still exists.
    Transform* t = &transform;
    return toVector(
        transform.gameObject(), [t] { return t->position(); }, [t](glm::vec3 p) { t->setPosition(p); }, to,
        seconds);
}

Tween& TweenSystem::scale(Transform& transform, glm::vec3 to, double seconds) {
    Transform* t = &transform;
    return toVector(
        transform.gameObject(), [t] { return t->localScale(); }, [t](glm::vec3 s) { t->setLocalScale(s); }, to,
        seconds);
}

Tween& TweenSystem::value(Object& target, float from, float to, double seconds) {
    Tween& tween = newTween(target, seconds);
    tween.kind_ = Tween::Kind::Float;
    tween.from_ = glm::vec3(from);
    tween.to_ = glm::vec3(to);
    // Without this, begin() would find no getter and take the end value as the start.
    tween.hasFrom_ = true;
    return tween;
}

Sequence& TweenSystem::sequence(Object& target) { return newSequence(target); }

// --- by id and by target ---

int TweenSystem::restartById(std::string_view id) {
    // An empty id would otherwise match playbacks whose own id is empty.
    if (id.empty()) return 0;
    int restarted = 0;
    const std::size_t count = playing_.size();  // not the ones a restart starts
    for (std::size_t i = 0; i < count && i < playing_.size(); ++i) {
        Playback* p = playing_[i];
        if (p && p->id_ == id && p->restart()) ++restarted;
    }
    return restarted;
}

int TweenSystem::killById(std::string_view id) {
    if (id.empty()) return 0;
    int killed = 0;
    // The size is read again each turn, so playbacks added while the loop runs are looked at too.
    for (std::size_t i = 0; i < playing_.size(); ++i) {
        Playback* p = playing_[i];
        if (p && p->id_ == id && !p->killed_) {
            p->kill();
            ++killed;
        }
    }
    return killed;
}

int TweenSystem::killTarget(const Object& target) {
    int killed = 0;
    for (std::size_t i = 0; i < playing_.size(); ++i) {
        Playback* p = playing_[i];
        if (!p || p->killed_) continue;
        // A sequence on the target counts once, whatever its steps. For a sequence on another
        // target only the matching steps are killed, each counted: two such steps add 2 and the
        // sequence plays on.
        if (p->targets(target)) {
            p->kill();
            ++killed;
        } else if (auto* sequence = dynamic_cast<Sequence*>(p)) {
            for (std::size_t s = 0; s < sequence->steps_.size(); ++s) {
                Tween* step = sequence->steps_[s].tween;
                if (step && !step->killed_ && step->targets(target)) {
                    step->kill();
                    ++killed;
                }
            }
        }
    }
    return killed;
}

bool TweenSystem::isTweening(const Object& target) const {
    // A step has no list entry of its own, so its phase decides: it counts while it waits its turn
    // or plays, and no longer once complete.
    auto playsOn = [&target](const Playback& p) {
        return !p.killed_ && p.phase_ != Playback::Phase::Complete && p.targets(target) && !p.targetGone();
    };
    for (const Playback* p : playing_) {
        if (!p || !p->isPlaying()) continue;
        if (playsOn(*p)) return true;
        if (auto* sequence = dynamic_cast<const Sequence*>(p))
            for (const Sequence::Step& step : sequence->steps_)
                if (step.tween && playsOn(*step.tween)) return true;
    }
    return false;
}

void TweenSystem::killAll() {
    // This reaches completed playbacks kept with setAutoKill(false) as well, since they stay on
    // the list.
    for (std::size_t i = 0; i < playing_.size(); ++i)
        if (Playback* p = playing_[i]) p->kill();
}

// --- the frame ---

void TweenSystem::advance() {
    if (advancing_) return;  // a callback that runs a frame of its own does not play them twice
    advancing_ = true;
    // Done before any step, so nodes freed here can serve tweens that callbacks start in this
    // pass.
    recycleRetired();
    const double dt = engine_.deltaTime();
    const std::uint64_t frame = engine_.frameCount();
    // Tweens started by callbacks during this pass join it, at 0 s played.
    for (std::size_t i = 0; i < playing_.size(); ++i) {
        Playback* p = playing_[i];
        if (!p) continue;
        if (p->phase_ == Playback::Phase::Complete) {
            if (p->targetGone()) p->kill();  // a kept one goes with its target
            continue;
        }
        // Callbacks run in here may kill p, but its node is not recycled during the pass, so the
        // tests below can still read it.
        p->step(p->startFrame_ == frame ? 0.0 : dt);
        if (!p->killed_ && !p->retired_ && p->phase_ == Playback::Phase::Complete && p->autoKill_) retire(*p);
    }
    // Compacting inside the loop would shift entries under the index and skip some.
    compactPlayList();
    advancing_ = false;
}

void TweenSystem::addToPlayList(Playback& playback) {
    playback.playSlot_ = static_cast<std::int32_t>(playing_.size());
    playing_.push_back(&playback);
}

void TweenSystem::takeOffPlayList(Playback& playback) {
    // A negative slot means it is not on the list, so there is no entry to clear.
    if (playback.playSlot_ < 0) return;
    playing_[playback.playSlot_] = nullptr;
    playback.playSlot_ = -1;
    playListDirty_ = true;
}

void TweenSystem::retire(Playback& playback) {
    // Being listed twice in retired_ would give the node back to the pool twice.
    if (playback.retired_) return;
    takeOffPlayList(playback);
    playback.retired_ = true;
    playback.retiredFrame_ = engine_.frameCount();
    if (auto* sequence = dynamic_cast<Sequence*>(&playback)) {
        // Steps are only marked, not added to retired_, because recycleRetired() gives them back
        // together with their sequence.
        for (Sequence::Step& step : sequence->steps_) {
            if (!step.tween) continue;
            step.tween->killed_ = true;
            step.tween->retired_ = true;
        }
    }
    retired_.push_back(&playback);
}

void TweenSystem::recycleRetired() {
    // Only what ended before this frame: a reference taken in the frame a tween ended still
    // reaches that tween's node, not a new one.
    const std::uint64_t frame = engine_.frameCount();
    std::size_t kept = 0;
    for (Playback* p : retired_) {
        // A playback retired in frame 10 stays through that frame's phase and is given back in
        // frame 11's. Those kept move to the front of the same vector.
        if (p->retiredFrame_ >= frame) {
            retired_[kept++] = p;
            continue;
        }
        if (auto* sequence = dynamic_cast<Sequence*>(p)) {
            // The steps go first, because giving back the sequence clears it.
            for (Sequence::Step& step : sequence->steps_)
                if (step.tween) giveBack(tweens_, *step.tween);
            giveBack(sequences_, *sequence);
        } else {
            giveBack(tweens_, static_cast<Tween&>(*p));
        }
    }
    retired_.resize(kept);
}

void TweenSystem::compactPlayList() {
    if (!playListDirty_) return;
    std::size_t kept = 0;
    // Closes the gaps in place and keeps the start order: A, null, B becomes A, B, and B's slot
    // changes from 2 to 1. Each slot must be updated, or takeOffPlayList() would null another
    // playback's entry.
    for (Playback* p : playing_) {
        if (!p) continue;
        p->playSlot_ = static_cast<std::int32_t>(kept);
        playing_[kept++] = p;
    }
    playing_.resize(kept);
    playListDirty_ = false;
}

Playback* TweenSystem::find(bool sequence, std::uint32_t index, std::uint32_t generation) {
    Playback* p = nullptr;
    if (sequence) {
        if (auto* node = sequences_.get({index, generation})) p = node->get();
    } else if (auto* node = tweens_.get({index, generation})) {
        p = node->get();
    }
    // Turns away a node that still holds this use but is no longer active.
    return p && p->isActive() ? p : nullptr;
}

}  // namespace platform
