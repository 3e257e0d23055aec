#pragma once
// MouseAimCamera: a camera rig the pointer steers. Each frame the horizontal pointer
// movement turns the target about its own up axis, and the camera settles behind the
// target, 30 degrees above it at the distance it started at, looking at it.

#include "world/target_rig.h"

namespace platform {
class Registry;
}

namespace game {

class MouseAimCamera : public TargetRig {
public:
    float rotateSpeed = 2;

    MouseAimCamera() : TargetRig("MouseAimCamera") {}
    void lateUpdate() override;

    static void registerType(platform::Registry& registry);
};

}  // namespace game
