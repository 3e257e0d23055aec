#pragma once
// AnimalKillManager: counts the prey killed in this scene per species and pays 10 cash a
// kill. In level 4 the bears also drive the level's objectives.

#include "platform/object/component.h"

namespace game {

class AnimalKillManager : public platform::Component {
public:
    int rabbit = 0;
    int deer = 0;
    int wolf = 0;
    int bear = 0;
    int crocodile = 0;
    // Switched on by level 4's script when the bear objectives begin.
    bool level4counter = false;

    void RabbitDied();
    void DeerDied();
    void WolfDied();
    void BearDied();
    void CrocodileDied();
    void AddMoney();
    // Level 4: the first bear ticks objective 1, the second shows the way on and ticks 2.
    void LevelBearCounter();
};

}  // namespace game
