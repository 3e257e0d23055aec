#pragma once
// WolfLevel_4: the fourth level's script — the intro runs by itself and fades to the play
// stage, where the bears are the objectives: the kill manager counts them once the play
// stage switches its bear counter on.

#include "level/bear_hunt.h"
#include "missions/level_script.h"

namespace game {

class WolfLevel_4 : public LevelScript, public BearHunt {
public:
    static inline platform::Ref<WolfLevel_4> Instance;

    std::vector<ObjectRef> rabbit;
    std::vector<ObjectRef> bearsPoints;

    WolfLevel_4() : LevelScript("WolfLevel_4") {}

    void LoadScene1() override;
    void MakeSound3rd() override {}
    // Hides every bear point.
    void DisableBearPoints();
    // The second bear of the hunt: obj1 shows the way on and the bear points go.
    void secondBearKilled() override;

    platform::Routine WaitForFirstScene() override;

protected:
    void publishInstance() override { Instance = this; }
    // The script never starts it; it is the later levels' talk.
    std::span<const TalkBeat> talkBeats() const override { return laterLevelsTalk(); }
    // The bears are the objectives: the kill manager counts them from the play stage on.
    void beforePlayStage() override;
    bool playStageOpensDialogue() const override { return false; }
    bool choiceTicksObjective() const override { return false; }
    std::vector<ObjectRef>* rabbitList() override { return &rabbit; }
};

}  // namespace game
