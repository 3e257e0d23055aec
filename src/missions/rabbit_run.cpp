/*
 * A strike from an object tagged AttackBox is the catch: onContactBegin does the objective,
 * effects and stage change at once, and waitsec carries out the timed death, pickup and removal.
 * The enabled flag of my_Collider is what remembers the catch. RabbitRuns changes only animation
 * and ring colour, and the catch does not depend on it having run. Level-1 steps go through
 * levelScript, so an absent script costs a warning while the remaining steps still run.
 */
#include "missions/rabbit_run.h"

#include "missions/mission_steps.h"
#include "missions/wolf_level_1.h"
#include "platform/log/log.h"

namespace game {

using missions::playSound;

namespace {

// The level-1 script, or null after warning that the step is skipped.
WolfLevel_1* levelScript(std::string_view step) {
    WolfLevel_1* script = WolfLevel_1::Instance.get();
    if (script == nullptr) platform::log::warning("WolfLevel_1.Instance is absent: {} is skipped", step);
    return script;
}

}  // namespace

void RabbitRun::start() {
    _animal = gameObject().getComponent<platform::Animator>();
    my_Collider = gameObject().getComponent<platform::Collider>();
    // A list that is already set is kept with its listeners; an empty one is made only where there
    // is none.
    if (!my_Events) my_Events = std::make_shared<platform::EventList>();
}

void RabbitRun::RabbitRuns() {
    playState(_animal, "Rab_Run", "rabbit " + gameObject().name(), "_animal");
    if (platform::Renderer* ring = animalRadius.get()) ring->setColor({1, 0, 0, 1});
    else reportUnset("rabbit " + gameObject().name(), "animalRadius", "its ring cannot turn red");
}

void RabbitRun::onContactBegin(platform::Collider& other) {
    if (!other.gameObject().compareTag("AttackBox")) return;
    platform::Collider* volume = my_Collider.get();
    if (volume != nullptr && !volume->enabled()) return;  // already caught

    // Turned off before the steps below, so that a second contact returns at the check above and
    // the objective is ticked once.
    if (volume != nullptr) volume->setEnabled(false);
    if (isCheckpont) {
        missions::tickObjective(toDoNumber);
        if (WolfLevel_1* script = levelScript("InstructionButton()")) script->InstructionButton();
    }
    startRoutine(waitsec());
    playSound("Conffeti");
    if (my_Events) my_Events->invoke(this);
    setShownIfSet(conffety, true);
    setShownIfSet(nextDestination, true);
    if (sceneNo != 0) {
        if (WolfLevel_1* script = levelScript("ScreenFadeIN()")) script->ScreenFadeIN(sceneNo);
    }
    if (disableToDoLis) {
        if (WolfLevel_1* script = levelScript("hiding the to-do panel and the controls")) {
            setShown(script->toDoList, false, script->scriptName(), "toDoList");
            setShown(script->mobileController, false, script->scriptName(), "mobileController");
        }
        playSound("Duck");
    }
}

platform::Routine RabbitRun::waitsec() {
    co_await wait(0.5);
    playState(_animal, "Death", "rabbit " + gameObject().name(), "_animal");
    missions::vibrate();
    setShownIfSet(indicatorDisable, false);

    co_await wait(3);
    if (pickupTemplate) {
        // A rabbit at (2, 0, 5) leaves its pickup at (2, 0.5, 5), half a unit up.
        const platform::Vec3 where = transform().position() + platform::Vec3(0, 0.5f, 0);
        platform::spawn(*pickupTemplate, where, platform::Quat(1, 0, 0, 0));
    } else {
        reportUnset("rabbit " + gameObject().name(), "pickupTemplate", "it leaves no pickup");
    }
    // Comes last, 3.5 s after the catch, because this routine runs on the very object it switches
    // off.
    gameObject().setActive(false);
}

}  // namespace game
