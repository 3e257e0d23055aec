#pragma once
// LookAtCameraCanvas: turns a label in the world to face the same way as the main camera,
// so that it reads square-on from wherever the camera is.

#include "platform/object/component.h"
#include "platform/object/ref.h"
#include "platform/render/camera.h"

namespace platform {
class Registry;
}

namespace game {

class LookAtCameraCanvas : public platform::Component {
public:
    void start() override;
    void lateUpdate() override;

    static void registerType(platform::Registry& registry);

private:
    platform::Ref<platform::Camera> mainCamera;
};

}  // namespace game
