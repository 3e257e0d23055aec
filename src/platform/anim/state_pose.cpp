/*
 * Eases an object's local position and rotation toward the pose listed for its Animator's current
 * state. start() applies the first pose directly and records state and play count, so update()
 * reacts to later changes alone. On a change, update() captures where the object stands and
 * restarts along_, which then runs from 0 to 1.
 */
#include "platform/anim/state_pose.h"

#include "platform/anim/animator.h"
#include "platform/content/registry.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/runtime/engine.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace platform {

void StatePose::start() {
    animator_ = gameObject().getComponent<Animator>();
    if (!animator_) {
        log::error("StatePose on {}: there is no Animator on its object to follow", gameObject().name());
        return;
    }
    seenPlays_ = animator_->playCount();
    seenState_ = animator_->currentState();
    if (const StatePoseEntry* pose = poseOf(seenState_)) {
        transform().setLocalPosition(pose->position);
        transform().setLocalEulerAngles(pose->rotation);
    }
}

// When a state is listed twice, the first entry wins.
const StatePoseEntry* StatePose::poseOf(const std::string& state) const {
    for (const StatePoseEntry& pose : poses)
        if (pose.state == state) return &pose;
    return nullptr;
}

void StatePose::update() {
    if (!animator_) return;
    if (animator_->playCount() != seenPlays_ || animator_->currentState() != seenState_) {
        seenPlays_ = animator_->playCount();
        seenState_ = animator_->currentState();
        if (const StatePoseEntry* pose = poseOf(seenState_)) {
            // target_ points into poses, so the vector must not be resized or reassigned while an
            // ease is running.
            target_ = pose;
            // Starting from the present transform, not from the previous pose, keeps an
            // interrupted ease from jumping.
            fromPosition_ = transform().localPosition();
            fromRotation_ = transform().localRotation();
            along_ = 0;
        }
    }
    if (!target_ || along_ >= 1) return;
    // The cap at 1 makes the last step land exactly on the pose; a duration of zero or less gets
    // there in one update.
    along_ = seconds > 0 ? std::min(1.0f, along_ + static_cast<float>(engine().deltaTime()) / seconds) : 1.0f;
    // The curve starts and ends with zero slope: along_ 0.25 gives about 0.16, 0.5 gives 0.5 and
    // 0.75 gives about 0.84.
    const float eased = along_ * along_ * (3 - 2 * along_);
    transform().setLocalPosition(glm::mix(fromPosition_, target_->position, eased));
    transform().setLocalRotation(glm::slerp(fromRotation_, quatFromEuler(target_->rotation), eased));
}

void StatePose::registerType(Registry& registry) {
    registry.record<StatePoseEntry>("StatePoseEntry")
        .field("state", &StatePoseEntry::state)
        .field("position", &StatePoseEntry::position)
        .field("rotation", &StatePoseEntry::rotation);
    registry.component<StatePose>("StatePose").field("poses", &StatePose::poses).field("seconds", &StatePose::seconds);
}

}  // namespace platform
