#include "missions/wolf_level_4.h"

#include "core/instance_step.h"
#include "level/animal_kill_manager.h"
#include "level/game_manager.h"
#include "missions/mission_steps.h"

#include <fmt/format.h>

namespace game {

// The kill manager's bear counter (level) reaches this Instance.
[[maybe_unused]] const bool bearHuntPublished = BearHunt::level.publish(WolfLevel_4::Instance);

// The intro is not talked through: it runs for scene0 seconds and fades to the play stage.
void WolfLevel_4::LoadScene1() { startRoutine(WaitForFirstScene()); }

platform::Routine WolfLevel_4::WaitForFirstScene() {
    co_await wait(scene0);
    ScreenFadeIN(1);
}

void WolfLevel_4::beforePlayStage() {
    onInstance(GameManager::Instance, "GameManager", "switching the bear counter on", [](GameManager& game) {
        if (AnimalKillManager* kills = game.animalKillManager.get()) kills->level4counter = true;
        else reportUnset("GameManager", "animalKillManager", "the bear counter stays off");
    });
}

void WolfLevel_4::secondBearKilled() {
    show(obj1, "obj1");
    DisableBearPoints();
}

void WolfLevel_4::DisableBearPoints() {
    for (std::size_t i = 0; i < bearsPoints.size(); ++i) hide(bearsPoints[i], fmt::format("bearsPoints[{}]", i));
}

}  // namespace game
