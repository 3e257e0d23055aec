/*
 * Keeps each pose relative to the parent and works out world values on demand by walking up the
 * ancestors, so no cached value can go stale. World setters go the other way, through the parent's
 * inverse into the local fields. The hierarchy itself lives in the game objects, as a parent
 * pointer and an owning list of children; setParent rewires both and goes through the world for
 * objects at a scene's root.
 */
#include "platform/object/transform.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/object/world.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Brings an angle into 0 up to but not including 360: -90 gives 270, and 359.99995 gives 0, so
// rounding noise just below zero does not read as a full turn.
float wrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    return d >= 360.0f - 1e-4f ? 0.0f : d;
}

}  // namespace

Quat quatFromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Vec3(0, 1, 0)) * glm::angleAxis(r.x, Vec3(1, 0, 0)) *
           glm::angleAxis(r.z, Vec3(0, 0, 1));
}

Vec3 eulerFromQuat(Quat q) {
    // R = Ry · Rx · Rz; m[column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Equals minus the sine of the pitch, so a size near 1 means the general formulas can no
    // longer tell yaw from roll.
    const float r12 = m[2][1];
    float x, y, z;
    if (std::abs(r12) < 0.99999f) {
        x = std::asin(-r12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // looking straight up or down: yaw and roll turn about the same axis
        x = r12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // Roll is folded into yaw: at pitch 90, yaw 30 with roll 10 reads back as yaw 20 with roll
        // 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z))};
}

Transform* Transform::parent() const {
    return owner_.parent_ ? &owner_.parent_->transform() : nullptr;
}

std::size_t Transform::childCount() const { return owner_.children_.size(); }

Transform* Transform::getChild(std::size_t index) const {
    if (index >= owner_.children_.size()) {
        log::error("'{}' has no child {} (it has {})", owner_.name(), index, owner_.children_.size());
        return nullptr;
    }
    return &owner_.children_[index]->transform();
}

Transform* Transform::find(std::string_view path) const {
    const GameObject* at = &owner_;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        // "Panel/Button" gives the name "Panel" and leaves "Button"; the last name leaves an empty
        // path, which ends the loop. The first matching child is taken at each level, with no
        // going back to try a namesake.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name() == name && !child->isDestroyRequested()) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at == &owner_ ? nullptr : &const_cast<GameObject*>(at)->transform();
}

std::size_t Transform::siblingIndex() const {
    if (!owner_.parent_) return 0;
    const auto& siblings = owner_.parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &owner_) return i;
    return 0;
}

glm::mat4 Transform::localToWorld() const {
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    const Transform* p = parent();
    return p ? p->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    // The local position is already in the parent's space, so the parent's matrix applies and not
    // this transform's own.
    return p ? Vec3(p->localToWorld() * glm::vec4(localPosition_, 1)) : localPosition_;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    // Multiplies axis by axis and ignores rotation, so below a rotated parent with uneven scale it
    // is only an approximation.
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parent();
    localPosition_ = p ? Vec3(glm::inverse(p->localToWorld()) * glm::vec4(world, 1)) : world;
}

void Transform::setRotation(Quat world) {
    const Transform* p = parent();
    localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

Vec3 Transform::transformPoint(Vec3 local) const { return Vec3(localToWorld() * glm::vec4(local, 1)); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    return Vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1));
}

void Transform::lookAt(Vec3 target, Vec3 upHint) {
    Vec3 direction = target - position();
    if (glm::length(direction) < 1e-6f) return;
    direction = glm::normalize(direction);
    // An up hint along the view direction leaves no sideways axis to build from. Looking along (0,
    // 1, 0), z is 0, so +Z takes its place.
    if (std::abs(glm::dot(direction, glm::normalize(upHint))) > 0.9999f)
        upHint = std::abs(direction.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    setRotation(glm::quatLookAtLH(direction, upHint));
}

void Transform::rotate(Vec3 degrees, bool worldSpace) {
    const Quat turn = quatFromEuler(degrees);
    if (worldSpace) setRotation(turn * rotation());
    else localRotation_ = glm::normalize(localRotation_ * turn);
}

void Transform::setParent(Transform* newParent, bool keepWorldPose) {
    GameObject* target = newParent ? &newParent->owner_ : nullptr;
    if (target == owner_.parent_) return;
    // Starts at the target itself, so putting an object under itself is refused too.
    for (GameObject* p = target; p; p = p->parent_)
        if (p == &owner_) {
            log::error("'{}' cannot be put under its own descendant '{}'", owner_.name(), target->name());
            return;
        }
    // The world pose has to be read before the links change, since it depends on the old parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();

    Scene* scene = owner_.scene();
    std::unique_ptr<GameObject> self;
    if (GameObject* old = owner_.parent_) {
        auto& siblings = old->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const auto& c) { return c.get() == &owner_; });
        // self holds the object while it is in no list; without it, erasing the slot would destroy
        // the object.
        self = std::move(*it);
        siblings.erase(it);
    } else if (scene) {
        self = owner_.world().takeRoot(*scene, owner_);
    }
    if (!self) return;

    owner_.parent_ = target;
    if (target) {
        owner_.scene_ = nullptr;
        target->children_.push_back(std::move(self));
    } else if (scene) {
        owner_.world().addRoot(*scene, std::move(self));
    }

    if (keepWorldPose) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // Divides the new parent's scale out: a world scale of 6 under a parent of 2 becomes 3. An
        // axis where the parent is 0 keeps the world value.
        const Vec3 parentScale = target ? target->transform().lossyScale() : Vec3(1);
        localScale_ = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
    }
    // Comes last, so it runs with the new parent and pose in place.
    owner_.refreshActiveInHierarchy();
}

}  // namespace platform
