#pragma once
// Camera: a perspective view from its object's transform (+Z forward, +Y up, +X right)
// onto the Screen. The game uses it to project world points to screen points (a pickup's
// position to where its cash image starts) and to turn a screen point into a ray.

#include "platform/object/component.h"
#include "platform/object/ref.h"

#include <glm/glm.hpp>

namespace platform {

class Engine;

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // unit length
    glm::vec3 point(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees; used within 0.00001 to 179
    float nearClip = 0.3f;
    float farClip = 1000;
    // Among the main-camera candidates the highest depth wins: a stage of a level that
    // brings its own view outranks the scene's standing camera while it is shown.
    float depth = 0;

    // Of the cameras that are enabled on active objects tagged "MainCamera" in the loaded
    // scenes, the one of the highest depth (the first in scene and file order among equals),
    // or an empty reference.
    static Ref<Camera> main();
    static Ref<Camera> main(Engine& engine);

    // x, y in pixels from the bottom-left of the Screen; z the distance in front of the
    // camera along its forward axis (negative behind it, where x and y are mirrored).
    glm::vec3 worldToScreenPoint(glm::vec3 world) const;
    // The same in fractions of the screen: (0, 0) bottom-left, (1, 1) top-right.
    glm::vec3 worldToViewportPoint(glm::vec3 world) const;
    // The ray from the near plane through a screen point (pixels from the bottom-left).
    Ray screenPointToRay(glm::vec2 screen) const;

    // Width over height of the Screen it draws to.
    float aspect() const;
    // The field of view as used: kept inside the range a projection can take.
    float usableFieldOfView() const;
};

}  // namespace platform
