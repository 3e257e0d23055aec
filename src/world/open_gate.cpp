/*
 * Moves a gate and plays its sound on a button press. OpenGate alternates on isOpen, and its
 * variants differ by constructor state names or the beforePress hook, while OpenGateHouse replaces
 * the whole press. One template registers what they share.
 */
#include "world/open_gate.h"

#include "platform/content/registry.h"

namespace game {

void OpenGate::OpenGateButton() {
    beforePress();
    // isOpen is a registered field, so a gate can start open, and its first press then closes it.
    if (isOpen) {
        play(doorAnim, "doorAnim", closeState_);
        sound("DoorClose");
        isOpen = false;
    } else {
        play(doorAnim, "doorAnim", openState_);
        sound("DoorOpen");
        isOpen = true;
    }
}

// Neither reads nor sets isOpen, which this type does not register either.
void OpenGateHouse::OpenGateButton() {
    play(doorAnim, "doorAnim", "HouseDoor O");
    sound("DoorOpen");
    showButton(false);
}

namespace {

// isOpen is protected and out of reach here, so the members that need it add it themselves.
template <class Gate>
platform::TypeBuilder<Gate> gateFields(platform::Registry& registry, std::string name) {
    auto type = registry.component<Gate>(std::move(name));
    type.field("doorBtn", &Gate::doorBtn).field("doorAnim", &Gate::doorAnim).op("OpenGateButton", &Gate::OpenGateButton);
    return type;
}

}  // namespace

void OpenGate::registerType(platform::Registry& registry) {
    gateFields<OpenGate>(registry, "OpenGate").field("isOpen", &OpenGate::isOpen);
}

void OpenGate2::registerType(platform::Registry& registry) {
    gateFields<OpenGate2>(registry, "OpenGate2").field("isOpen", &OpenGate2::isOpen);
}

void OpenGateCastle::registerType(platform::Registry& registry) {
    gateFields<OpenGateCastle>(registry, "OpenGateCastle").field("isOpen", &OpenGateCastle::isOpen);
}

void OpenGateHouse::registerType(platform::Registry& registry) { gateFields<OpenGateHouse>(registry, "OpenGateHouse"); }

}  // namespace game
