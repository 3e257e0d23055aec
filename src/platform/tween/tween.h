#pragma once
// Tween: one value played from a start to an end value over a time with an easing curve —
// a float through a getter and setter, a transform's position or scale, or a bare float
// handed to an on-update callback — and the tweening facility's entry points.
//
//   platform::tween::to(owner, getter, setter, 1.0f, 0.35).setEase(platform::Ease::InSine)
//       .setDelay(0.5).setId("cash").onUpdate([](float v) { ... }).onComplete([] { ... });
//
// Each frame the setter gets the eased value, then onUpdate; on the last frame the setter
// gets exactly the end value, then onUpdate, then onComplete. A tween is removed when it
// completes unless setAutoKill(false) keeps it (see Playback for timing, restarting and
// targets). Several tweens on one setter all write it each frame, in the order they were
// started, so the latest one started has the last word.
//
// A Tween& stays valid while the tween lives; once it is gone (killed, or completed and
// removed) its node may serve another tween from a later frame on. Hold a TweenHandle to
// reach a tween beyond the statement that starts it.

#include "platform/tween/ease.h"
#include "platform/tween/playback.h"
#include "platform/tween/sequence.h"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Transform;

enum class LoopType {
    Restart,  // every loop plays from the start value to the end value
    Yoyo,     // loops go to the end value and back, turn about
};

class Tween final : public Playback {
public:
    Tween(PoolKey, TweenSystem& system) : Playback(system) {}

    Tween& setEase(Ease curve);
    // Seconds of scaled time before it starts (takes its start value and begins to play).
    Tween& setDelay(double seconds);
    // The id restartById and killById look for; an empty id matches nothing.
    Tween& setId(std::string id);
    // How many times it plays: 1 (the default) or 0 once, -1 forever (it never completes).
    // A Yoyo tween with an even count ends back on its start value.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    // False keeps it in the system when it completes, so it can be restarted; it then
    // lives until it is killed or its target is destroyed.
    Tween& setAutoKill(bool autoKill);
    // Every frame it plays, after the setter: a float tween's value; a position or scale
    // tween's eased fraction of the way (0 at the start value, 1 at the end value).
    Tween& onUpdate(std::function<void(float)> callback);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);

    Ease easing() const { return ease_; }
    double duration() const { return duration_; }
    int loops() const { return loops_; }
    // Delay plus every loop; infinite for endless loops.
    double totalSeconds() const;

private:
    friend class TweenSystem;
    friend class Sequence;
    enum class Kind : std::uint8_t { Float, Vector };

    double play(double dt) override;
    void begin() override;
    void rewind() override;
    void clear() override;
    // Writes a value to the target and tells onUpdate; `fraction` is the eased fraction.
    void apply(glm::vec3 value, float fraction);

    Kind kind_ = Kind::Float;
    std::function<float()> getFloat_;
    std::function<void(float)> setFloat_;
    std::function<glm::vec3()> getVector_;
    std::function<void(glm::vec3)> setVector_;
    std::function<void(float)> onUpdate_;
    glm::vec3 from_{0};
    glm::vec3 to_{0};
    bool hasFrom_ = false;  // captured at the first start, or given
    bool began_ = false;
    Ease ease_ = Ease::OutQuad;
    LoopType loopType_ = LoopType::Restart;
    int loops_ = 1;
    double duration_ = 0;
    double played_ = 0;
};

using TweenHandle = PlaybackHandle<Tween>;
using SequenceHandle = PlaybackHandle<Sequence>;

// The tweening facility of the current engine.
namespace tween {

// A float from the getter's value at the start to `to`; the target's destruction kills it.
Tween& to(Object& target, std::function<float()> getter, std::function<void(float)> setter, float to,
          double seconds);
// A transform's world position, or its local scale; the target is the transform's object.
Tween& move(Transform& transform, glm::vec3 to, double seconds);
Tween& scale(Transform& transform, glm::vec3 to, double seconds);
// A bare float from `from` to `to`, handed to onUpdate.
Tween& value(Object& target, float from, float to, double seconds);
// An empty sequence to append steps to.
Sequence& sequence(Object& target);

// Restarts every tween and sequence with this id (start delay included) that is still
// held: playing, or completed and kept with setAutoKill(false). A completed tween that was
// removed on completion is gone and is not restarted. Returns how many were restarted.
int restartById(std::string_view id);
// Kills every tween and sequence with this id; returns how many.
int killById(std::string_view id);
// Kills every tween and sequence on that target (and silences the steps of other
// sequences that tween it); returns how many tweens and sequences were killed.
int killTarget(const Object& target);
// True while a tween or sequence on that target plays.
bool isTweening(const Object& target);

}  // namespace tween

}  // namespace platform
