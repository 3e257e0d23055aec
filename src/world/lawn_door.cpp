/*
 * Turns the toggle's state into an animation and a sound through inherited helpers, and registers
 * the handler as an op.
 */
#include "world/lawn_door.h"

#include "platform/content/registry.h"
#include "platform/log/log.h"

namespace game {

void LawnDoor::BtnFunctionDoor(platform::ui::Toggle* fn) {
    if (!fn) {
        platform::log::error("LawnDoor on {}: BtnFunctionDoor was called without its toggle; the door stays as it is",
                             gameObject().name());
        return;
    }
    // The door keeps no state of its own: a repeated call with the toggle unchanged asks for the
    // same movement again.
    if (fn->isOn()) {
        play(door, "door", "DoorOpen");
        sound("MainDoorO");
    } else {
        sound("MainDoorC");
        play(door, "door", "DoorClose");
    }
}

void LawnDoor::registerType(platform::Registry& registry) {
    registry.component<LawnDoor>("LawnDoor")
        .field("lawnDoorBtn", &LawnDoor::lawnDoorBtn)
        .field("door", &LawnDoor::door)
        .op("BtnFunctionDoor", &LawnDoor::BtnFunctionDoor);
}

}  // namespace game
