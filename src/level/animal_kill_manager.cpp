#include "level/animal_kill_manager.h"

#include "core/util.h"
#include "level/game_manager.h"
#include "level/ui_manager.h"
#include "platform/log/log.h"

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
}

void AnimalKillManager::CrocodileDied() {
    crocodile += 1;
    AddMoney();
}

void AnimalKillManager::AddMoney() {
    Util::totalCash += 10;
    GameManager* game = GameManager::Instance.get();
    if (game != nullptr && game->uiManager) {
        game->uiManager->RefreshCash();
    } else {
        platform::log::warning("AnimalKillManager: no HUD to show the new balance");
    }
}

}  // namespace game
