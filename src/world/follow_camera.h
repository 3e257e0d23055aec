#pragma once
// FollowCamera: a camera rig that stays behind its target at the distance it started at,
// swinging round after the target's heading by `damping` of the way each frame (1 keeps
// the target's heading exactly, 0 never turns), and always looks at the target.

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

#include <glm/glm.hpp>

namespace platform {
class Registry;
}

namespace game {

class FollowCamera : public platform::Component {
public:
    platform::Ref<platform::GameObject> target;
    float damping = 1;

    void start() override;
    void lateUpdate() override;

    static void registerType(platform::Registry& registry);

private:
    glm::vec3 offset{0};
    bool warned_ = false;
};

}  // namespace game
