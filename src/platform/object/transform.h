#pragma once
// Transform: position, rotation (a quaternion) and scale relative to the parent, and the
// world-space view of them. +Y is up, +Z is forward, +X is right; Euler angles are in
// degrees and apply roll (Z), then pitch (X), then yaw (Y).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstddef>
#include <string_view>

namespace platform {

class GameObject;

using Vec3 = glm::vec3;
using Quat = glm::quat;

Quat quatFromEuler(Vec3 degrees);
Vec3 eulerFromQuat(Quat rotation);

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return eulerFromQuat(localRotation_); }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    void setLocalRotation(Quat q) { localRotation_ = glm::normalize(q); }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    void setLocalEulerAngles(Vec3 degrees) { localRotation_ = quatFromEuler(degrees); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return eulerFromQuat(rotation()); }
    Vec3 lossyScale() const;
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    void setEulerAngles(Vec3 degrees) { setRotation(quatFromEuler(degrees)); }

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    glm::mat4 localToWorld() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Turns so that forward points at the target, keeping the up hint as near up as it can.
    void lookAt(Vec3 target, Vec3 upHint = Vec3(0, 1, 0));
    // Rotates by Euler degrees about the local axes (or the world axes).
    void rotate(Vec3 degrees, bool worldSpace = false);
    void translate(Vec3 delta) { setPosition(position() + delta); }

    // Hierarchy, in the owner's terms.
    Transform* parent() const;
    std::size_t childCount() const;
    // The child at index; logs an error and yields null when out of range.
    Transform* getChild(std::size_t index) const;
    // A descendant by name or by a path of names ("Panel/Button").
    Transform* find(std::string_view path) const;
    // Moves under a new parent (null: to the scene root), keeping the world pose by default.
    void setParent(Transform* parent, bool keepWorldPose = true);
    std::size_t siblingIndex() const;

private:
    GameObject& owner_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace platform
