/*
 * Copies the main camera's pose to the audio device from a Render phase hook. The device is looked
 * up on every call, so a newly installed one gets the pose too.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_device.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"

namespace platform {

bool AudioListener::update(Engine& engine) {
    Camera* camera = Camera::main(engine).get();
    if (camera == nullptr) return false;
    const Transform& t = camera->transform();
    AudioDevice::current().setListener(t.position(), t.forward(), t.up());
    return true;
}

int AudioListener::followMainCamera(Engine& engine) {
    return engine.addPhaseHook(FramePhase::Render, [&engine] { update(engine); });
}

}  // namespace platform
