/*
 * Works the door from its own isDoorClose flag. A press on an open door and the animal's leaving
 * both go through shut(), which keeps the sound, the animation and the flag in step, so the next
 * press after either opens the door.
 */
#include "world/crate_door.h"

#include "platform/content/registry.h"

namespace game {

void CrateDoor::BtnFunctionDoor(platform::ui::Toggle*) {
    if (isDoorClose) {
        sound("CrateDoorO");
        play(doorC, "doorC", "GateOpen");
        isDoorClose = false;
    } else {
        shut();
    }
}

void CrateDoor::shut() {
    sound("CrateDoorC");
    play(doorC, "doorC", "GateClose");
    isDoorClose = true;
}

void CrateDoor::registerType(platform::Registry& registry) {
    registry.component<CrateDoor>("CrateDoor")
        .field("CrateDoorBtn", &CrateDoor::CrateDoorBtn)
        .field("doorC", &CrateDoor::doorC)
        .field("isDoorClose", &CrateDoor::isDoorClose)
        .op("BtnFunctionDoor", &CrateDoor::BtnFunctionDoor);
}

}  // namespace game
