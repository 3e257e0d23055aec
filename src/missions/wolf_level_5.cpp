/*
 * Supplies the talk beats and the play-stage preparation that differ from the shared level script.
 */
#include "missions/wolf_level_5.h"

#include "platform/character/animal_controller.h"
#include "platform/log/log.h"

namespace game {

namespace {

// The first beat names no object; obj4 is the only one this talk refers to.
constexpr TalkBeat kLastWordsOnly[] = {{6, nullptr, ""}, {1, &LevelScript::obj4, "obj4"}};

}  // namespace

std::span<const TalkBeat> WolfLevel_5::talkBeats() const { return kLastWordsOnly; }

// A missing wolf and a wolf without a controller end in the same logged error, and the canvas is
// shown either way.
void WolfLevel_5::beforePlayStage() {
    show(mainCanves, "mainCanves");
    platform::GameObject* wolf = animal.get();
    if (auto* controller = wolf ? wolf->getComponent<platform::AnimalController>() : nullptr)
        controller->setStance(kPlayStance);
    else
        platform::log::error("{}: animal has no AnimalController to take stance {}", scriptName(), kPlayStance);
}

}  // namespace game
