#pragma once
// FollowCamera: a camera rig that stays behind its target at the distance it started at,
// swinging round after the target's heading by `damping` of the way each frame (1 keeps
// the target's heading exactly, 0 never turns), and always looks at the target.

#include "world/target_rig.h"

namespace platform {
class Registry;
}

namespace game {

class FollowCamera : public TargetRig {
public:
    float damping = 1;

    FollowCamera() : TargetRig("FollowCamera") {}
    void lateUpdate() override;

    static void registerType(platform::Registry& registry);
};

}  // namespace game
