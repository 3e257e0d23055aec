#pragma once
// PoseMotion: the procedural motions a model of primitive parts can play (breathing, a
// walk, a run, eating, wing beats, a roll onto its side, ...) and how far each one moves
// the parts from their rest pose at a given moment. PoseRig applies them to a model.

#include "platform/content/codec.h"

#include <array>
#include <string_view>

namespace platform {

enum class PoseMotion { Rest, Idle, Walk, Run, Sneak, Crouch, Eat, Play, TakeOff, Flap, Float, Death, Trot, Strike, Howl, Sit, Lie };

// The motion's name in content: "rest", "idle", "walk", "run", "sneak", "crouch", "eat",
// "play", "takeoff", "flap", "float" (swimming), "death", "trot", "strike", "howl", "sit",
// "lie".
std::string_view motionName(PoseMotion motion);
bool motionFromName(std::string_view name, PoseMotion& out);
// The motion an animator state's name suggests by the words in it, whatever their case:
// Death, TakeOff, Flap or Fly, Eat, Attack, Strike or Bite, Howl, Sit, Lie or Sleep, Swim,
// Sneak, Trot, Run, Walk, Idle (in that order: "IdleEat" eats, "IdleFlapWings" flaps).
// False when it has none of them.
bool motionForState(std::string_view state, PoseMotion& out);

// Whether the motion is a gait whose legs cycle with the distance covered.
bool isGait(PoseMotion motion);
// A gait's stride relative to the walking stride, and its cycles per second when the
// animal does not move (an animal running on the spot).
float strideFactor(PoseMotion motion);
float cyclesPerSecond(PoseMotion motion);

// How far the parts stand from their rest pose. Distances are in units of the model's
// body height (how high its body sits), angles in degrees.
struct PoseOffsets {
    float bodyLift = 0;      // the body up (down when negative)
    float breathe = 1;       // the body's girth
    float headPitch = 0;     // head, snout, bill and ears turn nose-down about the shoulders
    float tailSway = 0;      // the tail turns side to side about its root
    float frontLegSwing = 0; // legs turn about their hips, feet forward when positive
    float backLegSwing = 0;
    float crouch = 0;        // how far the hips come down, the legs bending to keep the feet down
    float wingBeat = 0;      // wings open out and up from their shoulders
    float rise = 0;          // the whole model up
    float roll = 0;          // the whole model over onto its side about its forward axis

    // Jointed legs, one by one: front left, front right, back left, back right.
    std::array<float, 4> legSwing{};  // turn about the hip, the foot forward when positive
    std::array<float, 4> knee{};      // the lower leg folds at the knee (always the natural way)
    float backCrouch = 0;    // how far the back hips alone come down (sitting)
    float bodyPitch = 0;     // everything but the back legs turns nose-up about the back hips
    float lunge = 0;         // the whole model forward
};

// Which jointed leg is which in PoseOffsets' arrays.
enum LegIndex { FrontLeft = 0, FrontRight = 1, BackLeft = 2, BackRight = 3 };

// The offsets `seconds` after the motion began, with the legs `cycles` into their stride.
PoseOffsets poseAt(PoseMotion motion, double seconds, double cycles);

// In content a motion is named.
template <>
struct Codec<PoseMotion> {
    static std::string typeName() { return "motion"; }
    static void read(const nlohmann::json& j, PoseMotion& out, ResolveContext& ctx);
    static nlohmann::json write(PoseMotion v, const Registry&) { return std::string(motionName(v)); }
};

}  // namespace platform
