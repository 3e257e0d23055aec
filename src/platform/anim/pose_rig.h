#pragma once
// PoseRig: poses a model of primitive parts from what the animal is doing. It sits on the
// model's root and, when it wakes, remembers the rest pose of the parts it knows by name:
// Body; Head, Snout, Bill, Ears, EarLeft, EarRight (the head and what turns with it); Tail;
// FrontLegs, BackLegs (a pair each); jointed legs one by one (LegFrontLeft, LegFrontRight,
// LegBackLeft, LegBackRight: each turns about its own origin, its hip, and bends its child
// Lower about that child's origin, its knee); and wings (WingLeft, WingRight, any part
// named Wing...). Each late
// update it sets them to their rest pose moved by the current motion, in the root's own
// space, so moving or turning the root never fights it; the root itself is never written.
//
// What the animal is doing comes from an AnimalController on the same object (its state
// and its sneak stance; striking while it strikes; a moving animal trots at trotSpeed and
// runs at runSpeed or faster), else from an Animator
// there (its state's motion by `motions`, else by the words in the state's name; a state
// with neither shows the rest pose and is warned about once), else it is `motion`. A new
// state, or the animator playing its state again, starts the motion over. Walking legs
// cycle with the ground speed measured from the root's movement.

#include "platform/anim/pose_motion.h"
#include "platform/content/name_table_codec.h"
#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace platform {

class Registry;
namespace anim {
void registerTypes(Registry& registry);
}

class PoseRig : public Component {
public:
    // The motion of each animator state named here.
    std::map<std::string, PoseMotion, std::less<>> motions;
    // The motion of a model that has neither controller nor animator.
    PoseMotion motion = PoseMotion::Idle;
    float strideLength = 1.4f;  // metres one walking stride covers
    float runSpeed = 4.5f;      // metres per second from which a moving animal runs
    float trotSpeed = 0;        // metres per second from which it trots (0: it walks until it runs)

    PoseMotion playing() const { return playing_; }
    // Seconds since the current motion began, and the legs' cycles into their stride.
    double motionTime() const { return time_; }
    double strideCycles() const { return cycles_; }
    // The root's smoothed ground speed, metres per second.
    float groundSpeed() const { return speed_; }

    void wake() override;
    void onEnable() override;
    void lateUpdate() override;

private:
    friend void anim::registerTypes(Registry& registry);
    enum class Role { Body, Head, Tail, FrontLegs, BackLegs, Wing, Leg };
    struct Part {
        Ref<GameObject> object;
        Role role;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        Vec3 extent;  // the size of its shape in the root's units
        // A jointed leg's place in PoseOffsets' arrays, and its lower half.
        int leg = 0;
        Ref<GameObject> lower;
        Quat lowerRotation{1, 0, 0, 0};
    };
    // Where the motion's state comes from, and which state it is.
    struct Doing {
        int source = -1;
        int state = 0;
        int stance = 0;
        unsigned plays = 0;
        std::string animatorState;
    };

    void measureSpeed(double seconds);
    // True when what the animal does changed since the last frame.
    bool readDoing();
    PoseMotion motionOfState(const std::string& state);
    PoseMotion controllerMotion() const;
    void apply(const PoseOffsets& offsets);

    std::vector<Part> parts_;
    float reach_ = 0.5f;         // the body's height: what the motion's distances are in
    Vec3 shoulders_{0, 0, 0};    // what the head turns about
    float rollHeight_ = 0.25f;   // how high the body's side is above the ground
    Vec3 backHips_{0, 0, 0};     // what the body pitches about when the animal sits

    Doing doing_;
    PoseMotion animatorMotion_ = PoseMotion::Rest;
    PoseMotion playing_ = PoseMotion::Rest;
    double time_ = 0;
    double cycles_ = 0;

    Vec3 lastPosition_{0, 0, 0};
    bool measured_ = false;
    float speed_ = 0;

    std::set<std::string, std::less<>> warned_;
};

}  // namespace platform
