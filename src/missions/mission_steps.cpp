/*
 * Lets mission code reach the game manager and the to-do list through their static instances,
 * without holding references. Manager calls go through onInstance() with a text naming the call;
 * the to-do list is tested here, and its absence logs a warning.
 */
#include "missions/mission_steps.h"

#include "core/instance_step.h"
#include "level/game_manager.h"
#include "missions/to_do_list.h"
#include "platform/log/log.h"

#include <fmt/format.h>

namespace game::missions {

void playSound(std::string_view name) {
    onInstance(GameManager::Instance, "GameManager", fmt::format("PlaySound(\"{}\")", name),
               [name](GameManager& game) { game.PlaySound(std::string(name)); });
}

// Also counts outcomes where nothing dies, such as the choice in LeaveInsect3().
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
