// Level 4's bears: the kill manager turns the first two bear kills into the level's
// objectives once the level's script has switched its bear counter on.

#include "level/animal_kill_manager.h"
#include "missions/mission_fixture.h"
#include "missions/wolf_level_4.h"

namespace game {
namespace {

class BearObjectivesTest : public missions_test::MissionTest {};

TEST_F(BearObjectivesTest, TheFirstTwoBearsTickObjectivesAndTheThirdOnlyPays) {
    loadLevel(4);
    Util::totalCash = 0;
    auto& kills = engine.createObject("Kills").addComponent<AnimalKillManager>();
    kills.level4counter = true;
    at("Obj1").setActive(false);

    kills.BearDied();
    run(0.2);
    EXPECT_FLOAT_EQ(Util::totalCash, 10);
    EXPECT_EQ(game().achiveTarget, 1) << "objective 1 ticked";
    EXPECT_TRUE(isShown("Bears/Point0"));

    kills.BearDied();
    run(0.2);
    EXPECT_EQ(game().achiveTarget, 2) << "objective 2 ticked";
    EXPECT_TRUE(isShown("Obj1"));
    EXPECT_FALSE(isShown("Bears/Point0"));
    EXPECT_FALSE(isShown("Bears/Point1"));

    kills.BearDied();
    run(0.2);
    EXPECT_EQ(game().achiveTarget, 2);
    EXPECT_FLOAT_EQ(Util::totalCash, 30);
    EXPECT_EQ(kills.bear, 3);
}

TEST_F(BearObjectivesTest, WithoutTheCounterBearsOnlyPay) {
    loadLevel(4);
    auto& kills = engine.createObject("Kills").addComponent<AnimalKillManager>();
    kills.BearDied();
    kills.BearDied();
    run(0.5);
    EXPECT_EQ(game().achiveTarget, 0);
    EXPECT_TRUE(isShown("Bears/Point0"));
}

}  // namespace
}  // namespace game
