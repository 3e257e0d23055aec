/*
 * Plays the pack animations ahead of the shared talk and replaces the hunt's opening with a run
 * and a fade to stage 1.
 */
#include "missions/wolf_level_3.h"

#include "missions/mission_steps.h"

#include <fmt/format.h>

namespace game {

platform::Routine WolfLevel_3::DadTalk() {
    co_await wait(5);
    PreviewAnimChange();
    // The qualified name picks the template's talk; an unqualified call would start this override
    // again.
    startRoutine(LevelScript::DadTalk());
}

void WolfLevel_3::PreviewAnimChange() {
    for (std::size_t i = 0; i < wolfPack.size(); ++i)
        playState(wolfPack[i], "Wolfr_Idle", scriptName(), fmt::format("wolfPack[{}]", i));
    for (std::size_t i = 0; i < wolfPackEnemy.size(); ++i)
        playState(wolfPackEnemy[i], "Wolfr_Turn_Left", scriptName(), fmt::format("wolfPackEnemy[{}]", i));
}

platform::Routine WolfLevel_3::Hunt() {
    co_await wait(0.4);
    actorPlays("Wolfr_Run_Forward");
    ScreenFadeIN(1);
}

}  // namespace game
