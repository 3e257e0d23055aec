#include "missions/wolf_level_5.h"

#include "missions/mission_steps.h"
#include "platform/character/animal_controller.h"
#include "platform/log/log.h"

namespace game {

platform::Routine WolfLevel_5::DadTalk() {
    co_await wait(6);
    co_await wait(1);
    show(obj4, "obj4");
}

// The wolf takes its stance before it is shown.
void WolfLevel_5::enterPlayStage() {
    show(mainCanves, "mainCanves");
    platform::GameObject* wolf = animal.get();
    if (auto* controller = wolf ? wolf->getComponent<platform::AnimalController>() : nullptr)
        controller->setStance(kPlayStance);
    else
        platform::log::error("{}: animal has no AnimalController to take stance {}", scriptName(), kPlayStance);
    show(animal, "animal");
    show(mobileController, "mobileController");
    missions::tickObjective(0);
    DialogueDisplay(0);
    show(toDoList, "toDoList");
}

}  // namespace game
