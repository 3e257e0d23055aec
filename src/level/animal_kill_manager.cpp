/*
 * Counts kills per species and adds a flat reward to the shared balance for each one. Every death
 * method raises its own counter and then pays; a bear can also advance the level's objectives.
 */
#include "level/animal_kill_manager.h"

#include "core/instance_step.h"
#include "core/util.h"
#include "level/bear_hunt.h"
#include "level/game_manager.h"
#include "level/objective_list.h"
#include "level/ui_manager.h"
#include "platform/log/log.h"

#include <fmt/format.h>

namespace game {

void AnimalKillManager::RabbitDied() {
    rabbit += 1;
    AddMoney();
}

void AnimalKillManager::DeerDied() {
    deer += 1;
    AddMoney();
}

void AnimalKillManager::WolfDied() {
    wolf += 1;
    AddMoney();
}

void AnimalKillManager::BearDied() {
    bear += 1;
    AddMoney();
    // The counter must already include this bear, because the objective step reads it.
    if (level4counter) LevelBearCounter();
}

void AnimalKillManager::CrocodileDied() {
    crocodile += 1;
    AddMoney();
}

void AnimalKillManager::AddMoney() {
    // The balance changes before the HUD is looked up, so the reward counts even when no HUD can
    // show it.
    Util::totalCash += 10;
    GameManager* game = GameManager::Instance.get();
    if (game != nullptr && game->uiManager) {
        game->uiManager->RefreshCash();
    } else {
        platform::log::warning("AnimalKillManager: no HUD to show the new balance");
    }
}

void AnimalKillManager::LevelBearCounter() {
    auto tick = [](int objective) {
        onInstance(ObjectiveList::toDoList, "ToDoList", fmt::format("CheckMarksEnable({})", objective),
                   [objective](ObjectiveList& list) { list.CheckMarksEnable(objective); });
    };
    // The tests are for exact counts, so a third or later bear ticks nothing again.
    if (bear == 1) tick(1);
    if (bear == 2) {
        onInstance(BearHunt::level, "WolfLevel_4", "obj1 and DisableBearPoints()",
                   [](BearHunt& level) { level.secondBearKilled(); });
        tick(2);
    }
}

}  // namespace game
