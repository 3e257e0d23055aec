#pragma once
// WolfLevel_2: the second level's script — the template without ButtonA, with the later
// levels' intro talk.

#include "missions/level_script.h"

namespace game {

class WolfLevel_2 : public LevelScript {
public:
    static inline platform::Ref<WolfLevel_2> Instance;

    // Left as the level's content sets it.
    ObjectRef wSHealth;
    std::vector<ObjectRef> rabbit;

    WolfLevel_2() : LevelScript("WolfLevel_2") {}

protected:
    void publishInstance() override { Instance = this; }
    std::span<const TalkBeat> talkBeats() const override { return laterLevelsTalk(); }
    std::vector<ObjectRef>* rabbitList() override { return &rabbit; }
};

}  // namespace game
