#pragma once
// OpenGate: a gate the wolf opens and closes with one button while it stands by it. Each
// press swings it the other way: "Gate-Open" with the sound "DoorOpen", "Gate-Close" with
// "DoorClose". Its variants change only what the table of each says:
//   OpenGate2       the same gate under another name;
//   OpenGateCastle  "CastleGateO" / "CastleGateC", and a press hides the button first, so
//                   the wolf must step out and back in to press again;
//   OpenGateHouse   opens only ("HouseDoor O"); a press hides the button.

#include "world/door_volume.h"

namespace platform {
class Registry;
}

namespace game {

class OpenGate : public DoorVolume {
public:
    platform::Ref<platform::GameObject> doorBtn;
    platform::Ref<platform::Animator> doorAnim;

    OpenGate() : OpenGate("OpenGate") {}
    virtual void OpenGateButton();

    static void registerType(platform::Registry& registry);

protected:
    explicit OpenGate(std::string_view type, std::string_view openState = "Gate-Open",
                      std::string_view closeState = "Gate-Close")
        : DoorVolume(type), openState_(openState), closeState_(closeState) {}
    // Before the gate moves.
    virtual void beforePress() {}

    platform::Ref<platform::GameObject>& button() override { return doorBtn; }
    std::string_view buttonField() const override { return "doorBtn"; }

    bool isOpen = false;

private:
    std::string_view openState_, closeState_;
};

class OpenGate2 : public OpenGate {
public:
    OpenGate2() : OpenGate("OpenGate2") {}
    static void registerType(platform::Registry& registry);
};

class OpenGateCastle : public OpenGate {
public:
    OpenGateCastle() : OpenGate("OpenGateCastle", "CastleGateO", "CastleGateC") {}
    static void registerType(platform::Registry& registry);

protected:
    void beforePress() override { showButton(false); }
};

class OpenGateHouse : public OpenGate {
public:
    OpenGateHouse() : OpenGate("OpenGateHouse") {}
    void OpenGateButton() override;
    static void registerType(platform::Registry& registry);
};

}  // namespace game
