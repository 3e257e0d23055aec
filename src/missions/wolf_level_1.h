#pragma once
// WolfLevel_1: the script of the first campaign level, the template as it stands, with the
// level's own insect choice and the reply to the father's talk.

#include "missions/level_script.h"

namespace game {

class WolfLevel_1 : public LevelScript {
public:
    static inline platform::Ref<WolfLevel_1> Instance;

    ObjectRef ButtonA;
    // Hidden when the script starts.
    ObjectRef wSHealth;
    std::vector<ObjectRef> rabbit;

    WolfLevel_1() : LevelScript("WolfLevel_1") {}

    void start() override;

    void BtnReply();
    void EatInsect();

    platform::Routine Afterreply();
    platform::Routine EatInsect1();
    platform::Routine EatInsect2();
    platform::Routine EatInsect3();

protected:
    void publishInstance() override { Instance = this; }
    void hideChoiceControls() override;
    std::vector<ObjectRef>* rabbitList() override { return &rabbit; }
};

}  // namespace game
