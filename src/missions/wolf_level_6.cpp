#include "missions/wolf_level_6.h"

#include "missions/mission_steps.h"

namespace game {

// The wolf is never hidden here; every stage but the intro and the play stage hides the
// to-do panel.
void WolfLevel_6::enterOtherStage(int scene) {
    if (scene == 0) {
        hide(mobileController, "mobileController");
    } else {
        hide(toDoList, "toDoList");
        hide(mobileController, "mobileController");
    }
}

void WolfLevel_6::WolfHowlL6() { startRoutine(WolfHowlDelay()); }

platform::Routine WolfLevel_6::WolfHowlDelay() {
    co_await wait(3);
    ScreenFadeIN(2);
    co_await wait(4);
    show(conffettiA, "conffettiA");
    missions::playSound("Conffeti");
    missions::completeLevel();
}

}  // namespace game
