#pragma once
// WolfLevel_3: the third level's script — two wolf packs face each other in the intro, the
// hunt starts at a run, and there are no rabbits to remove.

#include "missions/level_script.h"

namespace game {

class WolfLevel_3 : public LevelScript {
public:
    static inline platform::Ref<WolfLevel_3> Instance;

    // Left as the level's content sets it.
    ObjectRef wSHealth;
    std::vector<platform::Ref<platform::Animator>> wolfPack;
    std::vector<platform::Ref<platform::Animator>> wolfPackEnemy;

    WolfLevel_3() : LevelScript("WolfLevel_3") {}

    // The pack idles while the enemy pack turns to face it.
    void PreviewAnimChange();

    // The packs face each other first; then the later levels' talk.
    platform::Routine DadTalk() override;
    platform::Routine Hunt() override;

protected:
    void publishInstance() override { Instance = this; }
    std::span<const TalkBeat> talkBeats() const override { return laterLevelsTalk(); }
};

}  // namespace game
