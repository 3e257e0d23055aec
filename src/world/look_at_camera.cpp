/*
 * Turns the object each late update; while the target is unset it keeps its rotation and logs
 * nothing.
 */
#include "world/look_at_camera.h"

#include "platform/content/registry.h"

namespace game {

void LookAtCamera::lateUpdate() {
    if (target) transform().lookAt(target->transform().position());
}

void LookAtCamera::registerType(platform::Registry& registry) {
    registry.component<LookAtCamera>("LookAtCamera").field("target", &LookAtCamera::target);
}

}  // namespace game
