#pragma once
// Playback: what tweens and sequences share — an id, a start delay, the target object whose
// destruction kills it, completion and restarting, and the node the engine's tween system
// keeps it in.
//
// Timing. Tweens and sequences move on in the frame's tween phase by the frame's scaled
// delta time (a time scale of 0 holds them). One started during a frame before its tween
// phase (fixed steps, starts, updates, routines, or a tween callback) is seen by that
// frame's tween phase at its very beginning (0 s played: it takes its start value then) and
// moves on by each later frame's delta. So a 0.35 s tween started in frame N's update at
// 60 fps completes in frame N + 21, the first frame whose time is 0.35 s past the time it
// was started at; a 0 s tween completes in the first tween phase after it is started; a
// start delay of d s is waited out the same way, and the start value is taken when the
// delay is over. One started after the frame's tween phase (late update, render) or
// between frames moves on by the next frame's whole delta. Restarting counts the same way
// from the moment of the restart.
//
// Hidden target objects do not stop anything; a destroyed target kills it at once, without
// any further update or complete callback.

#include "platform/object/ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace platform {

class Sequence;
class TweenSystem;

// Which node of which engine's tween system holds a tween or sequence, and which of the
// node's uses it is.
struct PlaybackName {
    std::uint32_t system = 0;
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: names nothing
};

// Only the tween system makes tweens and sequences.
class PoolKey {
    friend class TweenSystem;
    PoolKey() = default;
};

class Playback {
public:
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Stops it for good: no further update and no complete callback. Safe from inside its
    // own callbacks.
    void kill();
    // Back to its start, start delay included: the target gets the start value captured
    // when it first started (if it had started), the delay is waited out again and it
    // plays again. A completed tween or sequence kept with setAutoKill(false) can be
    // restarted; one removed on completion or killed is gone, and this does nothing and
    // returns false. A tween inside a sequence restarts with its sequence only.
    bool restart();

    // Still held by the tween system: not killed, and not removed on completion. One kept
    // with setAutoKill(false) stays active when complete.
    bool isActive() const { return !killed_ && !retired_; }
    // Active and not yet at its end.
    bool isPlaying() const { return isActive() && phase_ != Phase::Complete; }
    bool isComplete() const { return phase_ == Phase::Complete; }

    const std::string& id() const { return id_; }
    double delay() const { return delay_; }
    // The object whose destruction kills it; null once that object's destruction is asked for.
    Object* target() const;
    bool targets(const Object& object) const;
    // The sequence this tween is a step of, if any.
    Sequence* sequence() const { return parent_; }

protected:
    explicit Playback(TweenSystem& system) : system_(system) {}
    virtual ~Playback() = default;

    enum class Phase : std::uint8_t { Waiting, Playing, Complete };
    static constexpr std::uint64_t kNoFrame = ~std::uint64_t{0};
    static constexpr double kTimeSlack = 1e-9;

    // Moves on by dt seconds (delay first). Returns the time left over when it reached its
    // end during this step, or a negative number while it goes on (or is gone).
    double step(double dt);
    // The time after the delay: plays dt more seconds; same result as step().
    virtual double play(double dt) = 0;
    virtual void begin() = 0;
    // Puts the target back at the start and forgets the time played.
    virtual void rewind() = 0;
    // Frees the callbacks and captured state as the node goes back to the pool.
    virtual void clear();
    // Gets the node ready for a new start.
    void prepare(ObjectHandle target);

    bool targetGone() const;
    // Invokes a callback slot so the callback may replace itself or kill its tween.
    template <class Fn, class... Args>
    static void invoke(Fn& slot, Args... args) {
        if (!slot) return;
        Fn running = std::move(slot);
        slot = nullptr;
        running(args...);
        if (!slot) slot = std::move(running);
    }
    void setDelayChecked(double seconds);
    void setIdText(std::string id) { id_ = std::move(id); }
    void completeNow();  // marks complete and runs the complete callback

    TweenSystem& system_;
    ObjectHandle target_;
    std::string id_;
    std::function<void()> onComplete_;
    double delay_ = 0;
    double waited_ = 0;
    Phase phase_ = Phase::Waiting;
    bool killed_ = true;   // a free node reads as killed
    bool retired_ = true;  // out of the system's play list
    bool autoKill_ = true;
    Sequence* parent_ = nullptr;
    std::uint64_t startFrame_ = kNoFrame;    // the frame whose tween phase plays it 0 s
    std::uint64_t retiredFrame_ = 0;
    std::uint32_t restarts_ = 0;
    std::uint32_t generation_ = 0;
    std::uint32_t poolIndex_ = 0;
    std::int32_t playSlot_ = -1;

    friend class TweenSystem;
    friend class Sequence;
    friend PlaybackName nameOf(const Playback& playback);
};

PlaybackName nameOf(const Playback& playback);
// The live tween or sequence of the current engine's tween system by that name, or null.
Playback* findPlayback(bool sequence, const PlaybackName& name);

// A small value that names one tween or sequence and reads empty once it is killed or
// removed on completion, even after its node is reused. Keep one of these to reach a tween
// on a later frame; a Tween& or Sequence& is for chaining calls in the statement that
// starts it (after the tween is gone its node is reused from a later frame on).
template <class T>
class PlaybackHandle {
public:
    PlaybackHandle() = default;
    PlaybackHandle(T& playback) : name_(nameOf(playback)) {}

    // Null once killed or removed on completion.
    T* get() const {
        return name_.generation ? static_cast<T*>(findPlayback(kIsSequence, name_)) : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    bool isActive() const { return get() != nullptr; }
    // Complete and still kept (setAutoKill(false)); one removed on completion is gone and
    // reads false, like a killed one.
    bool isComplete() const {
        T* p = get();
        return p && p->isComplete();
    }
    void kill() const {
        if (T* p = get()) p->kill();
    }
    bool restart() const {
        T* p = get();
        return p && p->restart();
    }
    void reset() { *this = PlaybackHandle(); }

private:
    static constexpr bool kIsSequence = std::is_same_v<T, Sequence>;
    PlaybackName name_;
};

}  // namespace platform
