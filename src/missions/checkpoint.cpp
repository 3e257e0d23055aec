/*
 * Turns a contact into a burst of mission steps. A contact must pass two tests, the volume being
 * on and the body carrying the wolf's tag, before fire() runs its steps in one go; only the last
 * "Duck" waits, in waitsec(). Steps that need the level script are skipped with a warning when it
 * is absent, while the others still run. The gated variant sets its collider each frame from the
 * game manager's sneak flag.
 */
#include "missions/checkpoint.h"

#include "level/game_manager.h"
#include "missions/level_script.h"
#include "missions/mission_steps.h"
#include "platform/log/log.h"

namespace game {

using missions::playSound;

void Checkpoint::start() {
    // A list that is already assigned is kept; only a null one is replaced.
    if (!my_Events) my_Events = std::make_shared<platform::EventList>();
}

void Checkpoint::onContactBegin(platform::Collider& other) {
    if (volumeOn() && isWolf(other)) fire();
}

void Checkpoint::fire() {
    const ScriptLink link = levelScript();
    auto withScript = [&link](std::string_view step, auto&& run) {
        if (link.script) run(*link.script);
        else platform::log::warning("{}.Instance is absent: {} is skipped", link.name, step);
    };

    if (isCheckpont) {
        missions::tickObjective(toDoNumber);
        withScript("InstructionButton()", [](LevelScript& s) { s.InstructionButton(); });
    }
    startRoutine(waitsec());
    playSound("Conffeti");
    if (my_Events) my_Events->invoke(this);
    if (conffety) {
        conffety->setActive(true);
        playSound("Conffeti");
    }
    // The number is 1-based, so 3 opens box 2.
    if (dialogue)
        withScript("DialogueDisplay()", [this](LevelScript& s) { s.DialogueDisplay(dialogueNumber - 1); });
    setShownIfSet(nextDestination, true);
    // The stage changes half a second later, after the hiding below. With sceneNo 1,
    // enterPlayStage() then shows the to-do panel and controls again.
    if (sceneNo != 0) withScript("ScreenFadeIN()", [this](LevelScript& s) { s.ScreenFadeIN(sceneNo); });
    if (disableToDoLis) {
        withScript("hiding the to-do panel and the controls", [](LevelScript& s) {
            setShown(s.toDoList, false, s.scriptName(), "toDoList");
            setShown(s.mobileController, false, s.scriptName(), "mobileController");
        });
        playSound("Duck");
    }
    hideMarker();
}

void Checkpoint::hideMarker() { setShown(marker, false, "checkpoint " + gameObject().name(), "marker"); }

platform::Routine Checkpoint::waitsec() {
    co_await wait(2);
    playSound("Duck");
}

// --- sneak gating ---

void SneakGatedCheckpoint::start() {
    Checkpoint::start();
    col = gameObject().getComponent<platform::Collider>();
    if (!col) platform::log::error("checkpoint {}: no trigger volume on its object to gate", gameObject().name());
}

void SneakGatedCheckpoint::update() {
    platform::Collider* volume = col.get();
    if (volume == nullptr) return;
    GameManager* game = GameManager::Instance.get();
    if (game == nullptr) {
        if (!warnedNoGameManager_)
            platform::log::warning("GameManager.Instance is absent: checkpoint {} cannot tell whether the wolf sneaks",
                                   gameObject().name());
        warnedNoGameManager_ = true;
        return;
    }
    // Written each frame, so a change made to the collider elsewhere lasts until the next update.
    // Without a game manager this is not reached and the collider keeps its last state.
    volume->setEnabled(!game->sneakStanceEnable);
}

}  // namespace game
