#pragma once
// CrateDoor: the door of a crate, worked by a toggle while the wolf stands by it. Each use
// of the toggle opens a shut door ("CrateDoorO", then "GateOpen") or shuts an open one
// ("CrateDoorC", then "GateClose"), whatever the toggle shows. Walking away hides the
// toggle and shuts the door with its sound, even when it is already shut.

#include "platform/ui/toggle.h"
#include "world/door_volume.h"

namespace platform {
class Registry;
}

namespace game {

class CrateDoor : public DoorVolume {
public:
    platform::Ref<platform::GameObject> CrateDoorBtn;
    platform::Ref<platform::Animator> doorC;

    CrateDoor() : DoorVolume("CrateDoor") {}
    void BtnFunctionDoor(platform::ui::Toggle* fn);

    static void registerType(platform::Registry& registry);

protected:
    platform::Ref<platform::GameObject>& button() override { return CrateDoorBtn; }
    std::string_view buttonField() const override { return "CrateDoorBtn"; }
    void animalLeft() override { shut(); }

private:
    void shut();

    bool isDoorClose = true;
};

}  // namespace game
