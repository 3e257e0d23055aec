/*
 * Turns contacts with colliders tagged "Animal" into showing and hiding the door's button. On
 * leaving, the button is hidden first and animalLeft() runs after it. The helpers for animation
 * and sound hand over to shared functions, with the door's type, object and field names passed
 * along where something may be unset.
 */
#include "world/door_volume.h"

#include "missions/mission_steps.h"
#include "platform/physics/collider.h"

#include <fmt/format.h>

namespace game {
namespace {

bool isAnimal(const platform::Collider& other) { return other.gameObject().compareTag("Animal"); }

}  // namespace

void DoorVolume::onContactBegin(platform::Collider& other) {
    if (isAnimal(other)) showButton(true);
}

void DoorVolume::onContactEnd(platform::Collider& other) {
    if (!isAnimal(other)) return;
    showButton(false);
    animalLeft();
}

void DoorVolume::showButton(bool shown) {
    setShown(button(), shown, fmt::format("{} on {}", type_, gameObject().name()), buttonField());
}

void DoorVolume::play(const platform::Ref<platform::Animator>& animator, std::string_view field, std::string_view state) {
    playState(animator, state, fmt::format("{} on {}", type_, gameObject().name()), field);
}

void DoorVolume::sound(std::string_view name) { missions::playSound(name); }

}  // namespace game
