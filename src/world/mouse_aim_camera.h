#pragma once
// MouseAimCamera: a camera rig the pointer steers. Each frame the horizontal pointer
// movement turns the target about its own up axis, and the camera settles behind the
// target, 30 degrees above it at the distance it started at, looking at it.

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

#include <glm/glm.hpp>

namespace platform {
class Registry;
}

namespace game {

class MouseAimCamera : public platform::Component {
public:
    platform::Ref<platform::GameObject> target;
    float rotateSpeed = 2;

    void start() override;
    void lateUpdate() override;

    static void registerType(platform::Registry& registry);

private:
    glm::vec3 offset{0};
    bool warned_ = false;
};

}  // namespace game
