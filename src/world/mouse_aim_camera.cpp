/*
 * Turns the target itself, then places the rig from the target's new heading and the offset taken
 * at start.
 */
#include "world/mouse_aim_camera.h"

#include "platform/content/registry.h"
#include "platform/input/input.h"

namespace game {

void MouseAimCamera::lateUpdate() {
    platform::Transform* aimed = followed();
    if (!aimed) return;
    // An axis value of 0.5 with rotateSpeed 2 turns 1 degree; frame time is not applied.
    aimed->rotate({0, platform::Input::getAxis("Mouse X") * rotateSpeed, 0});
    // The heading is read after the turn, so the rig follows within the same frame.
    const glm::quat rotation = platform::quatFromEuler({-30, aimed->eulerAngles().y, 0});
    platform::Transform& own = transform();
    own.setPosition(aimed->position() - rotation * offset);
    own.lookAt(aimed->position());
}

void MouseAimCamera::registerType(platform::Registry& registry) {
    registry.component<MouseAimCamera>("MouseAimCamera")
        .field("target", &MouseAimCamera::target)
        .field("rotateSpeed", &MouseAimCamera::rotateSpeed)
        .field("offset", &MouseAimCamera::offset);
}

}  // namespace game
