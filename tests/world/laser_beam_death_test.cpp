// A laser beam kills the level-6 wolf when the wolf's body walks into it, on every entry,
// and the death fails the level through what the wolf's death is bound to; anything else
// passes through.

#include "level/game_manager.h"
#include "missions/wolf_level_6.h"
#include "platform/character/animal_controller.h"
#include "platform/log/log.h"
#include "world/laser_beam_death.h"
#include "world_fixture.h"

namespace game::world_test {
namespace {

// The beam and the wolf's body are bare objects, and entries are delivered as contacts straight to
// the beam's collider. The wolf's death is bound to the game over call here, so a failed level
// proves the whole chain from the beam through the level script's wolf to its death event.
class LaserBeamDeathTest : public WorldTest {
protected:
    LaserBeamDeathTest() {
        platform::GameObject& beamObject = engine.createObject("Beam");
        beamObject.addComponent<platform::Collider>().isTrigger = true;
        beam = &beamObject.addComponent<LaserBeamDeath>();
        wolfBody = &body("Wolf", "PlayerWolf");
        controller = &wolfBody->gameObject().addComponent<platform::AnimalController>();
        controller->onDeath.addListener([](platform::Component*) { GameManager::Instance->GameOver(); });
    }
    // Kept out of the constructor so that a test can run with no level script at all. The wolf is
    // assigned before the frame runs, and the beam reaches it through WolfLevel_6::Instance.
    void level6() {
        auto& script = engine.createObject("Script").addComponent<WolfLevel_6>();
        script.animal = &wolfBody->gameObject();
        engine.runFrames(1);
    }

    LaserBeamDeath* beam = nullptr;
    platform::Collider* wolfBody = nullptr;
    platform::AnimalController* controller = nullptr;
};

TEST_F(LaserBeamDeathTest, TheWolfDiesTheBeamFiresAndTheLevelFailsOnEveryEntry) {
    level6();
    platform::deliverContact(*beam->gameObject().getComponent<platform::Collider>(), *wolfBody, platform::ContactPhase::Begin);
    EXPECT_EQ(controller->state(), platform::AnimalController::Death);
    EXPECT_EQ(sounds(), std::vector<std::string>{"GunFire"});
    EXPECT_TRUE(game().isGameOver);
    platform::deliverContact(*beam->gameObject().getComponent<platform::Collider>(), *wolfBody, platform::ContactPhase::End);
    // The wolf is already dead at this second entry, so the state would prove nothing; the new
    // gunshot is what shows that the beam acted again.
    platform::deliverContact(*beam->gameObject().getComponent<platform::Collider>(), *wolfBody, platform::ContactPhase::Begin);
    EXPECT_EQ(sounds(), std::vector<std::string>{"GunFire"}) << "no cooldown";
}

TEST_F(LaserBeamDeathTest, PreyAndTheWolfsOtherCollidersPassThrough) {
    level6();
    // One body for each tag that must be ignored, among them "Animal", which opens doors but is
    // not what the beam looks for.
    for (const char* tag : {"Animal", "AttackBox", "Untagged"}) {
        platform::Collider& other = body(std::string("Prey") + tag, tag);
        platform::deliverContact(*beam->gameObject().getComponent<platform::Collider>(), other, platform::ContactPhase::Begin);
    }
    EXPECT_EQ(controller->state(), platform::AnimalController::Idle);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(game().isGameOver);
}

TEST_F(LaserBeamDeathTest, WithoutTheLevelScriptOrItsWolfTheBeamOnlyFires) {
    // Clears the shared instance, so the first entry meets no level script. The test then goes one
    // link further each time: no script, a script without its wolf, and a wolf that has no
    // controller.
    WolfLevel_6::Instance.reset();
    platform::deliverContact(*beam->gameObject().getComponent<platform::Collider>(), *wolfBody, platform::ContactPhase::Begin);
    EXPECT_TRUE(platform::Log::contains("WolfLevel_6.Instance is absent: LaserBeamDeath on Beam cannot kill the wolf"));
    auto& script = engine.createObject("Script").addComponent<WolfLevel_6>();
    // The frame lets the new script become the shared instance; without it the next entry would
    // meet the same missing instance as before.
    engine.runFrames(1);
    platform::deliverContact(*beam->gameObject().getComponent<platform::Collider>(), *wolfBody, platform::ContactPhase::Begin);
    EXPECT_TRUE(platform::Log::contains("LaserBeamDeath on Beam: WolfLevel_6.animal is not set; the wolf cannot die"));
    // The beam's own object serves as an object that exists but has no AnimalController.
    script.animal = &beam->gameObject();
    platform::deliverContact(*beam->gameObject().getComponent<platform::Collider>(), *wolfBody, platform::ContactPhase::Begin);
    EXPECT_TRUE(platform::Log::contains("WolfLevel_6.animal is an object without an AnimalController"));
    EXPECT_EQ(controller->state(), platform::AnimalController::Idle);
    // The sounds were not read until now, so this list holds one shot for each of the three
    // entries: the beam fires even when it cannot kill.
    EXPECT_EQ(sounds(), (std::vector<std::string>{"GunFire", "GunFire", "GunFire"}));
}

}  // namespace
}  // namespace game::world_test
