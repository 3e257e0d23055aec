/*
 * Adds the insect choice and the delayed reply to the shared level script. Button handlers return
 * at once and leave the timing to routines.
 */
#include "missions/wolf_level_1.h"

#include "missions/mission_steps.h"

namespace game {

using missions::playSound;

void WolfLevel_1::start() {
    LevelScript::start();
    hide(wSHealth, "wSHealth");
}

void WolfLevel_1::hideChoiceControls() {
    hide(ButtonA, "ButtonA");
    hide(ButtonB, "ButtonB");
}

// The father's answer to the wolf's reply.
void WolfLevel_1::BtnReply() { startRoutine(Afterreply()); }

platform::Routine WolfLevel_1::Afterreply() {
    co_await wait(4);
    show(obj4, "obj4");
}

// The three routines run side by side, each timed from this call: obj1 goes at 1 s, the confetti
// comes at 2.6 s, and the list goes and the step counts at 3 s.
void WolfLevel_1::EatInsect() {
    hideChoiceControls();
    playSound("Duck");
    actorPlays("IdleEat");
    startRoutine(EatInsect1());
    startRoutine(EatInsect2());
    startRoutine(EatInsect3());
}

platform::Routine WolfLevel_1::EatInsect1() {
    co_await wait(1);
    hide(obj1, "obj1");
}

platform::Routine WolfLevel_1::EatInsect2() {
    co_await wait(2.6);
    playSound("Duck");
    playSound("Conffeti");
    show(conffettiA, "conffettiA");
}

platform::Routine WolfLevel_1::EatInsect3() {
    co_await wait(3);
    hide(toDoList, "toDoList");
    missions::countStep();
}

}  // namespace game
