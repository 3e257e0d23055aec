#pragma once
// WolfLevel_6: the last level's script — the wolf stays shown in every stage, and its howl
// ends the campaign: seven seconds after it the level is complete.

#include "missions/level_script.h"

namespace game {

class WolfLevel_6 : public LevelScript {
public:
    static inline platform::Ref<WolfLevel_6> Instance;

    std::vector<ObjectRef> rabbit;

    WolfLevel_6() : LevelScript("WolfLevel_6") {}

    void WolfHowlL6();

    platform::Routine WolfHowlDelay();

protected:
    void publishInstance() override { Instance = this; }
    std::span<const TalkBeat> talkBeats() const override { return laterLevelsTalk(); }
    void enterOtherStage(int scene) override;
    std::vector<ObjectRef>* rabbitList() override { return &rabbit; }
};

}  // namespace game
