#include "missions/mission_steps.h"

#include "level/game_manager.h"
#include "level/instance_step.h"
#include "missions/to_do_list.h"
#include "platform/anim/animator.h"
#include "platform/log/log.h"

#include <fmt/format.h>

namespace game::missions {

void setShown(const platform::Ref<platform::GameObject>& object, bool shown, std::string_view owner,
              std::string_view field) {
    if (platform::GameObject* o = object.get()) {
        o->setActive(shown);
    } else {
        platform::log::error("{}: {} is not set; it cannot be {}", owner, field, shown ? "shown" : "hidden");
    }
}

void setShownIfSet(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* o = object.get()) o->setActive(shown);
}

void playState(const platform::Ref<platform::Animator>& animator, std::string_view state, std::string_view owner,
               std::string_view field) {
    if (platform::Animator* a = animator.get()) {
        a->play(state);
    } else {
        platform::log::error("{}: {} is not set; it cannot play \"{}\"", owner, field, state);
    }
}

void playSound(std::string_view name) {
    onInstance(GameManager::Instance, "GameManager", fmt::format("PlaySound(\"{}\")", name),
               [name](GameManager& game) { game.PlaySound(std::string(name)); });
}

void countStep() {
    onInstance(GameManager::Instance, "GameManager", "KillEnemy()", [](GameManager& game) { game.KillEnemy(); });
}

void failLevel() {
    onInstance(GameManager::Instance, "GameManager", "GameOver()", [](GameManager& game) { game.GameOver(); });
}

void completeLevel() {
    onInstance(GameManager::Instance, "GameManager", "GameComplete()", [](GameManager& game) { game.GameComplete(); });
}

void vibrate() {
    onInstance(GameManager::Instance, "GameManager", "BtnVibration()", [](GameManager& game) { game.BtnVibration(); });
}

void tickObjective(int a) {
    if (ToDoList* list = ToDoList::toDoList.get()) {
        list->CheckMarksEnable(a);
    } else {
        platform::log::warning("ToDoList.toDoList is absent: CheckMarksEnable({}) is skipped", a);
    }
}

}  // namespace game::missions
