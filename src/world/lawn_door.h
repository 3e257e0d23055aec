#pragma once
// LawnDoor: the garden door, worked by an on/off toggle while the wolf stands by it. Toggled
// on it swings open ("DoorOpen", then the sound "MainDoorO"); toggled off it shuts
// ("MainDoorC", then "DoorClose"). Walking away only hides the toggle: the door stays as
// it is, and the toggle shows its last state when the wolf comes back.

#include "platform/ui/toggle.h"
#include "world/door_volume.h"

namespace platform {
class Registry;
}

namespace game {

class LawnDoor : public DoorVolume {
public:
    platform::Ref<platform::GameObject> lawnDoorBtn;
    platform::Ref<platform::Animator> door;

    LawnDoor() : DoorVolume("LawnDoor") {}
    void BtnFunctionDoor(platform::ui::Toggle* fn);

    static void registerType(platform::Registry& registry);

protected:
    platform::Ref<platform::GameObject>& button() override { return lawnDoorBtn; }
    std::string_view buttonField() const override { return "lawnDoorBtn"; }
};

}  // namespace game
