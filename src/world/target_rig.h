#pragma once
// TargetRig: what the camera rigs that keep their distance to a target share: the target,
// the offset to it taken when the rig starts, and one logged error while it is unset.

#include "platform/object/component.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"

#include <glm/glm.hpp>

#include <string_view>

namespace game {

class TargetRig : public platform::Component {
public:
    platform::Ref<platform::GameObject> target;

    void start() override;

protected:
    explicit TargetRig(std::string_view type) : type_(type) {}
    // The target's transform, or null (the first time with the error) when it is unset.
    platform::Transform* followed();

    glm::vec3 offset{0};

private:
    std::string_view type_;
    bool warned_ = false;
};

}  // namespace game
