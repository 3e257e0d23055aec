#pragma once
// WolfLevel_5: the fifth level's script — the father only says his last words, and the
// wolf enters the play stage already in its stance 2.

#include "missions/level_script.h"

namespace game {

class WolfLevel_5 : public LevelScript {
public:
    static inline platform::Ref<WolfLevel_5> Instance;

    // The stance the wolf takes when the play stage begins.
    static constexpr int kPlayStance = 2;

    std::vector<ObjectRef> rabbit;

    WolfLevel_5() : LevelScript("WolfLevel_5") {}

protected:
    void publishInstance() override { Instance = this; }
    // The father only says his last words.
    std::span<const TalkBeat> talkBeats() const override;
    // The HUD canvas first, and the wolf takes its stance before it is shown.
    void beforePlayStage() override;
    std::vector<ObjectRef>* rabbitList() override { return &rabbit; }
};

}  // namespace game
