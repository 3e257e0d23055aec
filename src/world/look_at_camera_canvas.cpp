/*
 * Looks up the main camera once at start, then copies its facing each late update.
 */
#include "world/look_at_camera_canvas.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"

namespace game {

void LookAtCameraCanvas::start() {
    // Replaces any camera the registered field held.
    mainCamera = platform::Camera::main(engine());
    if (!mainCamera) platform::log::error("Main camera not found in the scene!");
}

void LookAtCameraCanvas::lateUpdate() {
    if (!mainCamera) return;
    const platform::Transform& camera = mainCamera->transform();
    // The aim point is relative to the label itself, so only the camera's direction counts, and
    // its up vector carries any roll over.
    transform().lookAt(transform().position() + camera.forward(), camera.up());
}

void LookAtCameraCanvas::registerType(platform::Registry& registry) {
    registry.component<LookAtCameraCanvas>("LookAtCameraCanvas").field("mainCamera", &LookAtCameraCanvas::mainCamera);
}

}  // namespace game
