/*
 * Moves a model's named child objects so that it acts out a PoseMotion. wake() records each part's
 * rest transform and the points the parts turn about. Each lateUpdate() measures the speed, reads
 * what the object is doing, picks a motion, advances its clocks and hands the offsets from
 * poseAt() to apply(). Since apply() starts from the recorded rest transforms and not from the
 * current ones, offsets never pile up from frame to frame.
 */
#include "platform/anim/pose_rig.h"

#include "platform/anim/animator.h"
#include "platform/character/animal_controller.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_renderer.h"
#include "platform/runtime/engine.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// What decides the motion: an AnimalController, else an Animator, else the rig's own motion. A
// change of source also restarts the motion.
enum Source { FromController = 0, FromAnimator = 1, FromRig = 2 };

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// A jointed leg's place in PoseOffsets' arrays by its name, or -1.
int legIndexOf(std::string_view name) {
    const bool right = name.find("Right") != std::string_view::npos;
    if (startsWith(name, "LegFront")) return right ? FrontRight : FrontLeft;
    if (startsWith(name, "LegBack")) return right ? BackRight : BackLeft;
    return -1;
}

// The size of what the object draws, in its own units.
Vec3 drawnExtent(const GameObject& object) {
    // With neither renderer the size is zero, and the code that uses extents has to cope with
    // that.
    if (const auto* shape = object.getComponent<MeshRenderer>()) return shape->size;
    if (const auto* model = object.getComponent<ModelRenderer>(); model && model->mesh)
        return model->mesh->high - model->mesh->low;
    return Vec3(0);
}

// Strikes are told apart from the controller's own states.
constexpr int kStriking = 1000;

// By the right-hand rule a positive turn about +x takes +z towards -y: a nose goes down, and a
// foot hanging below its hip goes back. Hence the minus signs on leg swing and body pitch in
// apply().
Quat turn(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// Faster than this the root was put somewhere rather than walked there.
constexpr float kTeleportSpeed = 30;
// Slower than this an animal is standing.
constexpr float kStandingSpeed = 0.05f;
// How long the measured speed takes to follow the movement.
constexpr double kSpeedSmoothing = 0.15;

}  // namespace

void PoseRig::wake() {
    // Only direct children are looked at, and the pose they have at this moment becomes their rest
    // pose. Children with other names are skipped and never moved.
    parts_.clear();
    for (const auto& child : gameObject().children()) {
        const std::string& name = child->name();
        Role role;
        if (name == "Body") role = Role::Body;
        else if (name == "Head" || name == "Snout" || name == "Bill" || name == "Ears" || name == "EarLeft" ||
                 name == "EarRight")
            role = Role::Head;
        else if (name == "Tail") role = Role::Tail;
        else if (name == "FrontLegs") role = Role::FrontLegs;
        else if (name == "BackLegs") role = Role::BackLegs;
        else if (startsWith(name, "Wing")) role = Role::Wing;
        else if (legIndexOf(name) >= 0) role = Role::Leg;
        else continue;

        const Transform& t = child->transform();
        // The extent is the drawn size after scaling, made positive so that a mirrored part with
        // negative scale still has a usable length.
        Part part{Ref<GameObject>(*child), role, t.localPosition(), t.localRotation(), t.localScale(),
                  glm::abs(drawnExtent(*child) * t.localScale()), 0, {}, Quat(1, 0, 0, 0)};
        if (role == Role::Leg) {
            part.leg = legIndexOf(name);
            // A jointed leg without a child named "Lower" still swings from the hip, but nothing
            // folds.
            for (const auto& below : child->children())
                if (below->name() == "Lower") {
                    part.lower = Ref<GameObject>(*below);
                    part.lowerRotation = below->transform().localRotation();
                }
        }
        parts_.push_back(part);
    }
    if (parts_.empty())
        log::warning("PoseRig on {}: it has none of the parts it poses (Body, Head, Tail, FrontLegs, BackLegs, Wing...)",
                     gameObject().path());

    // The body sets the scale of the motion and what the head and the roll turn about;
    // without one the head turns about itself.
    const auto body = std::find_if(parts_.begin(), parts_.end(), [](const Part& p) { return p.role == Role::Body; });
    backHips_ = Vec3(0);
    int backLegs = 0;
    for (const Part& p : parts_)
        if (p.role == Role::Leg && p.leg >= BackLeft) {
            // x is left at 0 so that the pivot lies on the model's middle line. Back legs at z
            // -0.4 and -0.6 give a pivot at -0.5.
            backHips_ += Vec3(0, p.position.y, p.position.z);
            ++backLegs;
        }
    if (backLegs > 0) backHips_ /= static_cast<float>(backLegs);
    if (body != parts_.end()) {
        // A body at or below ground level would make every distance zero or negative, so reach_
        // then keeps the value it had.
        if (body->position.y > 0.01f) reach_ = body->position.y;
        shoulders_ = body->position;
        // Half the body's width is how high its middle lies once the animal is on its side.
        rollHeight_ = body->extent.x > 0 ? body->extent.x / 2 : reach_ / 2;
        // Without jointed back legs the rear end of the body stands in for the hips.
        if (backLegs == 0) backHips_ = Vec3(0, body->position.y, body->position.z - body->extent.z / 2);
    } else if (const auto head = std::find_if(parts_.begin(), parts_.end(),
                                              [](const Part& p) { return p.object->name() == "Head"; });
               head != parts_.end()) {
        shoulders_ = head->position;
    }
}

void PoseRig::onEnable() {
    // Shown again somewhere else, the animal did not walk there.
    measured_ = false;
    // Only the speed starts afresh. The clocks and what was last read are left alone, so the
    // motion goes on from where it stood unless readDoing() finds a change.
    speed_ = 0;
}

void PoseRig::measureSpeed(double seconds) {
    // Written this way round so that NaN is turned away too. A frame without time leaves the speed
    // and the last position as they were.
    if (!(seconds > 0)) return;
    const Vec3 now = transform().position();
    if (measured_) {
        // Height is left out, so climbing or falling does not count as walking.
        const float moved = glm::length(glm::vec2(now.x - lastPosition_.x, now.z - lastPosition_.z));
        float raw = static_cast<float>(moved / seconds);
        if (!std::isfinite(raw) || raw > kTeleportSpeed) raw = 0;
        // Closes part of the gap each frame: in a frame of 0.015 seconds a tenth of it, so from 0
        // towards 2 the speed becomes 0.2. The cap at 1 keeps a long frame from overshooting.
        speed_ += (raw - speed_) * static_cast<float>(std::min(1.0, seconds / kSpeedSmoothing));
    }
    lastPosition_ = now;
    measured_ = true;
}

PoseMotion PoseRig::motionOfState(const std::string& state) {
    // The rig's own table comes before the words in the state's name. A state that neither knows
    // gets the rest pose, with one warning per name and not one each frame.
    if (auto it = motions.find(state); it != motions.end()) return it->second;
    PoseMotion found = PoseMotion::Rest;
    if (motionForState(state, found)) return found;
    if (warned_.insert(state).second)
        log::warning("PoseRig on {}: no motion for animator state '{}'; it shows its rest pose", gameObject().path(),
                     state);
    return PoseMotion::Rest;
}

bool PoseRig::readDoing() {
    Doing& d = doing_;
    // The old values are kept before doing_ is overwritten, for the comparison at the end.
    const int source = d.source, state = d.state, stance = d.stance;
    const unsigned plays = d.plays;
    bool stateChanged = false;
    if (const auto* controller = gameObject().getComponent<AnimalController>()) {
        d.source = FromController;
        // Death outranks an attack still under way, so a dying animal does not strike.
        d.state = controller->attacking() && controller->state() != AnimalController::Death ? kStriking
                                                                                            : controller->state();
        d.stance = controller->stance();
        d.plays = 0;
    } else if (const auto* animator = gameObject().getComponent<Animator>()) {
        d.source = FromAnimator;
        d.state = d.stance = 0;
        // The play count shows a state that was started over under the same name, which the name
        // alone would not.
        d.plays = animator->playCount();
        if (const std::string& now = animator->currentState(); now != d.animatorState) {
            d.animatorState = now;
            stateChanged = true;
        }
    } else {
        d.source = FromRig;
        d.state = static_cast<int>(motion);
        d.stance = 0;
        d.plays = 0;
    }
    const bool changed =
        stateChanged || d.source != source || d.state != state || d.stance != stance || d.plays != plays;
    // The state's motion is looked up only on a change, so an edit to the motions table shows at
    // the next one.
    if (changed && d.source == FromAnimator) animatorMotion_ = motionOfState(d.animatorState);
    return changed;
}

PoseMotion PoseRig::controllerMotion() const {
    const bool sneaking = doing_.stance == AnimalController::Sneak;
    switch (doing_.state) {
    case kStriking: return PoseMotion::Strike;
    case AnimalController::Death: return PoseMotion::Death;
    case AnimalController::Locomotion:
        if (sneaking) return PoseMotion::Sneak;
        // Speed is no part of what readDoing() compares, so going from walk to trot to run does
        // not restart the stride. With trotSpeed at 2 and runSpeed at 4, a speed of 3 trots; a
        // trotSpeed of 0 turns trotting off.
        if (speed_ >= runSpeed) return PoseMotion::Run;
        return trotSpeed > 0 && speed_ >= trotSpeed ? PoseMotion::Trot : PoseMotion::Walk;
    case AnimalController::Fly: return PoseMotion::Flap;
    case AnimalController::Swim:
    case AnimalController::Underwater: return PoseMotion::Float;
    default: return sneaking ? PoseMotion::Crouch : PoseMotion::Idle;
    }
}

void PoseRig::lateUpdate() {
    const double seconds = engine().deltaTime();
    // The speed has to be measured before controllerMotion() picks a gait by it, and readDoing()
    // has to run before the switch on its source.
    measureSpeed(seconds);

    const bool restart = readDoing();
    switch (doing_.source) {
    case FromController: playing_ = controllerMotion(); break;
    case FromAnimator: playing_ = animatorMotion_; break;
    default: playing_ = motion; break;
    }

    if (restart) {
        time_ = 0;
        cycles_ = 0;
    } else if (seconds > 0) {
        time_ += seconds;
        if (isGait(playing_)) {
            const float stride = strideLength * strideFactor(playing_);
            const bool moving = speed_ > kStandingSpeed && stride > 0;
            // Distance covered over stride length keeps the feet in step with the ground. An
            // animal that stands still in a gait steps on the spot at the gait's own rate.
            cycles_ += seconds * (moving ? speed_ / stride : cyclesPerSecond(playing_));
        }
    }
    apply(poseAt(playing_, time_, cycles_));
}

void PoseRig::apply(const PoseOffsets& p) {
    const Vec3 right(1, 0, 0), up(0, 1, 0), ahead(0, 0, 1);
    // Offsets come in body heights; reach_ turns them into the model's units.
    const float lift = p.bodyLift * reach_;
    const float rise = p.rise * reach_;
    const float crouch = std::max(0.0f, p.crouch * reach_);
    const float backCrouch = std::max(0.0f, p.backCrouch * reach_);

    for (const Part& part : parts_) {
        GameObject* object = part.object.get();
        // A part whose object is gone is passed over, and the rest are still posed.
        if (object == nullptr) continue;
        Vec3 position = part.position;
        Quat rotation = part.rotation;
        Vec3 scale = part.scale;
        // Turns the part about a point in the model's space, moving and rotating it together. Each
        // call works on the result of the one before, so the order of the steps below matters.
        const auto turnAbout = [&](Vec3 pivot, Quat by) {
            position = pivot + by * (position - pivot);
            rotation = by * rotation;
        };

        switch (part.role) {
        case Role::Body:
            position.y += lift;
            // Girth grows across and upward but not along the body.
            scale *= Vec3(p.breathe, p.breathe, 1);
            break;
        case Role::Head:
            position.y += lift;
            // The pivot is lifted along with the head, so the two keep their distance when the
            // body bobs.
            turnAbout(shoulders_ + up * lift, turn(p.headPitch, right));
            break;
        case Role::Tail: {
            // The tail's root is its end nearer the body.
            const float towardBody = shoulders_.z >= part.position.z ? 1.0f : -1.0f;
            position.y += lift;
            turnAbout(part.position + Vec3(0, lift, towardBody * part.extent.z / 2), turn(p.tailSway, up));
            break;
        }
        case Role::FrontLegs:
        case Role::BackLegs: {
            const float length = part.extent.y;
            // A paired leg's position is its middle, so the hip is half a length above it.
            const float hip = part.position.y + length / 2;
            if (crouch > 0 && length > 0) {
                // Bent legs: the hips come down and the feet stay where they were.
                const float bend = std::clamp((length - crouch) / length, 0.3f, 1.0f);
                // With length 1, hip at 1 and a crouch of 0.3, the legs shrink to 0.7 and their
                // middle goes to 0.35, leaving the feet at 0. Below 0.3 of the length they shrink
                // no further, and the feet sink with the hips.
                scale.y *= bend;
                position.y = hip - crouch - length * bend / 2;
            }
            const float swing = part.role == Role::FrontLegs ? p.frontLegSwing : p.backLegSwing;
            turnAbout(Vec3(part.position.x, hip - crouch, part.position.z), turn(-swing, right));
            break;
        }
        case Role::Leg: {
            // The hip comes down and the leg folds at the knee to keep the foot under it.
            const bool front = part.leg < BackLeft;
            // A jointed leg's own origin is its hip, so it needs no separate pivot.
            const float hip = part.position.y;
            const float drop = crouch + (front ? 0.0f : backCrouch);
            float bend = 0;
            // Two equal halves that each lean by this angle are shorter by its cosine. A hip at 1
            // dropped by 0.5 gives 60 degrees; the floor of 0.2 stops the lean near 78.
            if (drop > 0 && hip > 0) bend = glm::degrees(std::acos(std::clamp((hip - drop) / hip, 0.2f, 1.0f)));
            position.y -= drop;
            const float fold = front ? 1.0f : -1.0f;
            rotation = turn(-(p.legSwing[static_cast<std::size_t>(part.leg)] + fold * bend), right) * part.rotation;
            // The lower leg turns within the upper one, so of the 120 degrees in that example 60
            // undo the upper leg's lean and 60 lean it the other way, bringing the foot back under
            // the hip. Front and back legs fold in opposite directions.
            if (GameObject* lower = part.lower.get())
                lower->transform().setLocalRotation(
                    turn(fold * (p.knee[static_cast<std::size_t>(part.leg)] + 2 * bend), right) * part.lowerRotation);
            break;
        }
        case Role::Wing: {
            // A folded wing hangs from its shoulder at the top of it and opens outward.
            position.y += lift;
            // The sign of x tells the wing's side, so that both open away from the body. A wing on
            // the middle line has no side and only follows the lift.
            const float side = part.position.x > 1e-4f ? 1.0f : (part.position.x < -1e-4f ? -1.0f : 0.0f);
            if (side != 0)
                turnAbout(part.position + Vec3(0, lift + part.extent.y / 2, 0), turn(side * p.wingBeat, ahead));
            break;
        }
        }

        // Sitting: everything but the back legs turns nose-up about the lowered back hips;
        // the front legs only follow the chest, standing straight.
        const bool backLeg = part.role == Role::BackLegs || (part.role == Role::Leg && part.leg >= BackLeft);
        if (!backLeg && (p.bodyPitch != 0 || backCrouch > 0)) {
            position.y -= backCrouch;
            const Quat pitch = turn(-p.bodyPitch, right);
            // The pivot comes down as far as the back legs' hips did, so the body stays attached
            // to them. A run's rocking passes through here as well, with no drop.
            const Vec3 pivot = backHips_ - up * backCrouch;
            position = pivot + pitch * (position - pivot);
            if (part.role != Role::FrontLegs && part.role != Role::Leg) rotation = pitch * rotation;
        }
        // Lunge and rise come after the pitch, which would otherwise tilt their direction.
        position += ahead * (p.lunge * reach_);
        position.y += rise;
        // The roll comes last and takes the whole posed model over. At 90 degrees a body middle at
        // height 0.5, with a roll height of 0.2, ends at height 0.2 and 0.3 to the side.
        if (p.roll != 0) turnAbout(Vec3(0, rise + rollHeight_, 0), turn(p.roll, ahead));

        // All three are written every frame, so a change made elsewhere to a part's local
        // transform does not last.
        Transform& t = object->transform();
        t.setLocalPosition(position);
        t.setLocalRotation(rotation);
        t.setLocalScale(scale);
    }
}

}  // namespace platform
