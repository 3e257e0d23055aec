// The player walks the wolf into the checkpoint with the controls: the character controller
// carries it, the physics world finds it inside the checkpoint's trigger volume, and the
// objective is ticked — no contact is handed over by the test.

#include "mission_fixture.h"

#include "missions/dw_checkpoints.h"
#include "platform/character/animal_controller.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace game {
namespace {

class WalkIntoCheckpointTest : public missions_test::MissionTest {
protected:
    WalkIntoCheckpointTest() { platform::Input::reset(); }
    ~WalkIntoCheckpointTest() override { platform::Input::reset(); }

    // Level 1 with the wolf standing in the open and its checkpoint `metres` ahead of it.
    void setUpLevel(float metres) {
        loadLevel(1);
        platform::Collider& wolf = body("Wolf");
        wolf.shape = "capsule";
        wolf.radius = 0.4f;
        wolf.height = 1.6f;
        wolf.center = {0, 0.8f, 0};
        glm::vec3 ahead(0, 0, 1);
        if (platform::Camera* camera = platform::Camera::main(engine).get()) {
            const glm::vec3 f = camera->transform().forward();
            ahead = glm::normalize(glm::vec3(f.x, 0, f.z));
        }
        at("Mark").transform().setPosition(at("Wolf").transform().position() + ahead * metres);
        mark = at("Mark").transform().position();
        platform::Collider& trigger = body("Mark");
        trigger.shape = "box";
        trigger.size = {2, 2, 2};
        Checkpoint& cp = checkpoint();
        cp.isCheckpont = true;
        cp.toDoNumber = 0;
    }
    float distanceToMark() const { return glm::length(at("Wolf").transform().position() - mark); }

    glm::vec3 mark{0};
};

TEST_F(WalkIntoCheckpointTest, WalkingTheWolfIntoTheCheckpointTicksItsObjective) {
    setUpLevel(6);
    run(0.5);
    EXPECT_EQ(steps(), 0) << "standing 6 m away fires nothing";
    EXPECT_TRUE(heardLines().empty());

    platform::Input::setKey(platform::Key::W, true);
    run(0.6);  // about 2 m: still short of the volume
    EXPECT_EQ(steps(), 0);
    EXPECT_LT(distanceToMark(), 4.5f);
    while (heardLines().empty() && now() < 5) run(1.0 / 60);
    platform::Input::setKey(platform::Key::W, false);
    ASSERT_FALSE(heardLines().empty()) << "the wolf never reached the checkpoint";
    EXPECT_EQ(heardLines().front(), "sound Conffeti");
    EXPECT_LT(distanceToMark(), 1.0f + 0.4f + 0.1f) << "it fired as the wolf's body met the volume";
    EXPECT_FALSE(isShown("Mark/Ring"));

    run(0.15);
    EXPECT_GE(steps(), 1) << "the ticked objective counts toward the level's target";
    EXPECT_EQ(at("Wolf").getComponent<platform::AnimalController>()->state(), platform::AnimalController::Idle);
}

TEST_F(WalkIntoCheckpointTest, ASneakingWolfPassesUnseenAndFiresItOnceItStandsUp) {
    setUpLevel(3);
    game().sneakStanceEnable = true;
    platform::Input::setKey(platform::Key::W, true);
    run(0.75);  // about 2.6 m at the walking pace
    platform::Input::setKey(platform::Key::W, false);
    EXPECT_LT(distanceToMark(), 1.0f) << "the wolf stands inside the volume";
    run(0.5);
    EXPECT_EQ(steps(), 0);
    EXPECT_TRUE(heardLines().empty());

    game().sneakStanceEnable = false;
    run(0.3);
    EXPECT_FALSE(heardLines().empty());
    EXPECT_GE(steps(), 1);
}

}  // namespace
}  // namespace game
