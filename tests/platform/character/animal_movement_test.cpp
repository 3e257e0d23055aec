// The animal character controller moves the player's wolf from the input axes relative to
// the main camera, at its stance's speed, stops at solid colliders, follows the terrain,
// strikes with its "AttackBox" volume for a moment, and stays put once dead.

#include "platform/character/animal_controller.h"
#include "platform/content/registry.h"
#include "platform/input/input.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "support/engine_fixture.h"

#include <string>
#include <vector>

namespace platform {
namespace {

// Builds a tagged wolf with a solid capsule body and a child strike box, then gives it an
// AnimalController; the tests press keys through Input, run frames and read back position, state
// and stance. The controller is added last, when the body and the tagged child already exist. No
// camera is made here, so in a test that does not call cameraLooking, W walks along +Z and D along
// +X.
class AnimalMovementTest : public testing_support::EngineTest {
protected:
    AnimalMovementTest() {
        Input::reset();
        engine.setFixedDeltaTime(1.0 / 60);
        GameObject& wolfObject = engine.createObject("Wolf");
        wolfObject.setTag("PlayerWolf");
        body = &wolfObject.addComponent<Collider>();
        body->shape = "capsule";
        body->radius = 0.4f;
        body->height = 1.6f;
        // Half of the 1.6 height, so the middle of the capsule sits 0.8 above the object's origin.
        body->center = {0, 0.8f, 0};
        GameObject& strikeObject = engine.createObject("AttackBox", &wolfObject);
        strikeObject.setTag("AttackBox");
        // With a size of 0.6 the box spans z 0.9 to 1.5, clear of the body, whose radius ends at
        // 0.4.
        strikeObject.transform().setLocalPosition({0, 0.8f, 1.2f});
        strike = &strikeObject.addComponent<Collider>();
        strike->shape = "box";
        strike->size = {0.6f, 0.6f, 0.6f};
        strike->isTrigger = true;
        wolf = &wolfObject.addComponent<AnimalController>();
    }
    // Input is shared by all tests and outlives the fixture, so it is reset before and after: a
    // key left down here would walk the next test's wolf.
    ~AnimalMovementTest() override { Input::reset(); }

    // A main camera looking along the given yaw (degrees about +Y; 0 is +Z).
    void cameraLooking(float yaw) {
        GameObject& cam = engine.createObject("Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 3, -6});
        // The camera also looks 20 degrees down. A step taken straight along its view would cover
        // only cos 20, about 0.94, of the distance over the ground, 3.3 m instead of the 3.5 m
        // expected after one second.
        cam.transform().setEulerAngles({20, yaw, 0});
        cam.addComponent<Camera>();
    }
    // Runs no frame after the release, so the wolf's state is still that of the last held frame
    // when this returns. A test that wants to see Idle must run one more frame itself.
    void hold(Key key, double seconds) {
        Input::setKey(key, true);
        engine.advance(seconds);
        Input::setKey(key, false);
        Input::beginFrame();
    }
    glm::vec3 at() const { return wolf->transform().position(); }

    Collider* body = nullptr;
    Collider* strike = nullptr;
    AnimalController* wolf = nullptr;
};

TEST_F(AnimalMovementTest, ForwardIsWhereTheCameraLooksAndTheWolfTurnsThatWay) {
    cameraLooking(90);  // the camera looks along +X
    engine.runFrames(1);
    hold(Key::W, 1.0);
    // One second at the normal stance's 3.5 m/s; the tolerance leaves room for a frame more or
    // less.
    EXPECT_NEAR(at().x, 3.5f, 0.1f);
    EXPECT_NEAR(at().z, 0.0f, 1e-3f);
    EXPECT_NEAR(at().y, 0.0f, 1e-4f);
    EXPECT_NEAR(wolf->transform().forward().x, 1.0f, 1e-3f);
    EXPECT_EQ(wolf->state(), AnimalController::Locomotion);

    hold(Key::A, 0.5);  // left of +X is +Z
    EXPECT_NEAR(at().z, 1.75f, 0.1f);
    engine.runFrames(1);
    EXPECT_EQ(wolf->state(), AnimalController::Idle);
}

TEST_F(AnimalMovementTest, EachStanceHasItsSpeedAndShiftRuns) {
    struct Case {
        int stance;
        bool run;
        float metresPerSecond;
    };
    // Running multiplies a stance's speed by 1.8: 3.5 becomes 6.3 and 1.5 becomes 2.7. Stance 7
    // does not exist and walks at the speed of stance 0.
    for (const Case& c : std::vector<Case>{{0, false, 3.5f}, {1, false, 1.5f}, {2, false, 5.0f}, {0, true, 6.3f},
                                           {1, true, 2.7f}, {7, false, 3.5f}}) {
        // The cases share one wolf, so each starts from the origin and z alone gives the distance
        // covered.
        wolf->transform().setPosition({0, 0, 0});
        wolf->setStance(c.stance);
        if (c.run) Input::setKey(Key::LeftShift, true);
        hold(Key::W, 1.0);
        Input::setKey(Key::LeftShift, false);
        EXPECT_NEAR(at().z, c.metresPerSecond, 0.12f) << "stance " << c.stance << (c.run ? " running" : "");
    }
}

TEST_F(AnimalMovementTest, SolidCollidersStopTheWolfAndTriggersDoNot) {
    GameObject& wall = engine.createObject("Wall");
    wall.transform().setPosition({0, 1, 4});
    auto& wallCollider = wall.addComponent<Collider>();
    wallCollider.shape = "box";
    wallCollider.size = {6, 2, 0.5f};
    GameObject& mist = engine.createObject("Mist");
    mist.transform().setPosition({0, 1, 2});
    auto& mistCollider = mist.addComponent<Collider>();
    mistCollider.shape = "box";
    mistCollider.size = {6, 2, 0.5f};
    mistCollider.isTrigger = true;

    // Three seconds would carry the wolf 10.5 m, through the mist at z 2 and past the wall, so
    // ending at 3.35 shows that only the wall stopped it.
    hold(Key::W, 3.0);
    // The wall's near face is at 3.75; the capsule's radius keeps the wolf 0.4 m off it.
    EXPECT_NEAR(at().z, 3.35f, 0.05f);
    EXPECT_NEAR(at().x, 0.0f, 1e-3f);

    // Sliding along the wall still works.
    hold(Key::D, 0.5);
    EXPECT_NEAR(at().x, 1.75f, 0.1f);
    EXPECT_NEAR(at().z, 3.35f, 0.05f);

    // Once the wall is switched off the way is open.
    wallCollider.setEnabled(false);
    // At x 1.75 the wolf is still in front of the wall, which reaches to x 3, so getting from 3.35
    // to about 6.85 means going through where it stood.
    hold(Key::W, 1.0);
    EXPECT_GT(at().z, 6.0f);
}

TEST_F(AnimalMovementTest, TheWolfWalksOnTheTerrain) {
    GameObject& ground = engine.createObject("Ground");
    auto& terrain = ground.addComponent<Collider>();
    terrain.shape = "terrain";
    terrain.size = {20, 1, 20};
    terrain.terrainResolution = 3;
    // Three rows of three heights, back row first. They lie at z -10, 0 and 10, so the ground is
    // flat up to the origin and then climbs 4 m in 10.
    terrain.heights = {0, 0, 0, 0, 0, 0, 4, 4, 4};  // rising toward +z
    engine.runFrames(1);
    hold(Key::W, 2.0);  // about 7 m ahead, 17 m of the 20 from the back edge
    // Worked out from the z really reached, so the check on y can be tight: at z 7 the ground is
    // 2.8 high.
    const float expected = 4.0f * (at().z / 10.0f);
    EXPECT_GT(at().z, 6.0f);
    EXPECT_NEAR(at().y, expected, 1e-3f);
}

// Records what its object's trigger volume is touched by.
class Touched : public Component {
public:
    std::vector<std::string> by;
    void onContactBegin(Collider& other) override { by.push_back(other.gameObject().name()); }
};

TEST_F(AnimalMovementTest, SpaceSwitchesTheStrikeVolumeOnForAMoment) {
    GameObject& rabbit = engine.createObject("Rabbit");
    // The sphere spans z 1.2 to 1.8, which overlaps the strike box but not the body.
    rabbit.transform().setPosition({0, 0.8f, 1.5f});
    auto& rabbitCollider = rabbit.addComponent<Collider>();
    rabbitCollider.shape = "sphere";
    rabbitCollider.radius = 0.3f;
    rabbitCollider.isTrigger = true;
    Touched& touched = rabbit.addComponent<Touched>();

    engine.runFrames(10);
    EXPECT_FALSE(strike->enabled());
    EXPECT_TRUE(touched.by.empty());  // the wolf's body is out of reach, the volume is off

    Input::setKey(Key::Space, true);
    engine.runFrames(1);
    Input::beginFrame();
    Input::setKey(Key::Space, false);
    EXPECT_TRUE(strike->enabled());
    EXPECT_TRUE(wolf->attacking());
    engine.runFrames(2);
    // Comparing the whole list also proves that contact begins once, not anew in each frame of the
    // strike.
    EXPECT_EQ(touched.by, std::vector<std::string>{"AttackBox"});

    // Nothing in the test ends the strike; it has to run out by itself within this time.
    engine.advance(0.4);
    EXPECT_FALSE(strike->enabled());
    EXPECT_FALSE(wolf->attacking());
}

TEST_F(AnimalMovementTest, CSneaksAndBringsBackTheStanceBeforeTellingTheSceneEachTime) {
    std::string heard;
    wolf->onSneak.addListener([&heard](Component*) { heard += "sneak "; });
    wolf->onStand.addListener([&heard](Component*) { heard += "stand "; });
    // Neither the old nor the new stance is Sneak, so no listener is told.
    wolf->setStance(AnimalController::Lope);
    engine.runFrames(1);
    // Starting from Lope, the second press must return to 2, the stance held before sneaking, and
    // not to the normal one.
    for (int expected : {1, 2, 1}) {
        Input::setKey(Key::C, true);
        engine.runFrames(1);
        Input::beginFrame();
        Input::setKey(Key::C, false);
        EXPECT_EQ(wolf->stance(), expected);
    }
    EXPECT_EQ(heard, "sneak stand sneak ");
    // A stance set by the level counts the same; one that changes nothing tells nothing.
    wolf->setStance(AnimalController::Sneak);
    // Only this call leaves Sneak and adds one "stand". The call before it finds the wolf already
    // sneaking, and the one after it moves between two standing stances.
    wolf->setStance(AnimalController::Normal);
    wolf->setStance(AnimalController::Lope);
    EXPECT_EQ(heard, "sneak stand sneak stand ");
}

TEST_F(AnimalMovementTest, OnlyThePlayersWolfHearsTheControlsAndTheDeadDoNotMove) {
    GameObject& preyObject = engine.createObject("Prey");
    auto& prey = preyObject.addComponent<AnimalController>();
    int deaths = 0;
    wolf->onDeath.addListener([&deaths](Component*) { ++deaths; });

    hold(Key::W, 0.5);
    EXPECT_EQ(preyObject.transform().position(), glm::vec3(0));
    // Calling drive directly bypasses Input and the player's tag: one step of 1.0 s at 3.5 m/s
    // along x.
    prey.drive({1, 0}, false, 1.0);  // its AI drives it
    EXPECT_NEAR(preyObject.transform().position().x, 3.5f, 1e-4f);

    wolf->activateState(AnimalController::Death);
    // The second call must not raise onDeath again.
    wolf->activateState(AnimalController::Death);
    EXPECT_EQ(deaths, 1);
    const glm::vec3 where = at();
    hold(Key::W, 0.5);
    wolf->attack();
    EXPECT_EQ(at(), where);
    EXPECT_FALSE(strike->enabled());
}

TEST_F(AnimalMovementTest, WhileTheMovementControlsAreHiddenThePlayerCannotWalkTheWolf) {
    GameObject& controls = engine.createObject("MobileController");
    wolf->controls = Ref<GameObject>(&controls);
    controls.setActive(false);
    hold(Key::W, 0.5);
    EXPECT_EQ(at(), glm::vec3(0)) << "a cut-scene: the controls are hidden";
    controls.setActive(true);
    hold(Key::W, 0.5);
    EXPECT_GT(at().z, 1) << "play: they are shown";
    controls.setActive(false);
    Input::setKey(Key::W, true);
    engine.advance(0.2);
    Input::setKey(Key::W, false);
    // The last hold ended in a walking frame, so the state can only have become Idle in the frames
    // where W was down and the controls were hidden.
    EXPECT_EQ(wolf->state(), AnimalController::Idle) << "hidden mid-walk, it stands";
}

TEST_F(AnimalMovementTest, OnScreenButtonsStrikeAndSneakByNameAndAHiddenStrikeVolumeShowsOnlyMeanwhile) {
    const TypeInfo* type = engine.registry().find("AnimalController");
    ASSERT_NE(type, nullptr);
    // Content calls operations by these registered names, which differ from the C++ method
    // attack(), so renaming one would break buttons that name it.
    const OperationInfo* attack = type->operation("Attack");
    const OperationInfo* sneak = type->operation("ToggleSneak");
    ASSERT_NE(attack, nullptr);
    ASSERT_NE(sneak, nullptr);

    sneak->invoke(*wolf, Arg{});
    EXPECT_EQ(wolf->stance(), AnimalController::Sneak);

    // The strike must activate the object as well as enable the collider, then restore both. A
    // volume whose object was already active stays active.
    strike->gameObject().setActive(false);
    attack->invoke(*wolf, Arg{});
    EXPECT_TRUE(strike->gameObject().activeSelf());
    EXPECT_TRUE(strike->isActiveAndEnabled());
    engine.advance(0.4);
    EXPECT_FALSE(strike->gameObject().activeSelf()) << "hidden again, as it was before the strike";
    EXPECT_FALSE(strike->enabled());
}

TEST_F(AnimalMovementTest, AStrikeWithoutAVolumeIsAWarning) {
    GameObject& preyObject = engine.createObject("Duck");
    auto& duck = preyObject.addComponent<AnimalController>();
    // The duck has no child tagged AttackBox, so the strike is refused with a warning naming the
    // object, and no attack begins.
    duck.attack();
    EXPECT_FALSE(duck.attacking());
    EXPECT_TRUE(Log::contains("AnimalController on Duck: it has no strike volume"));
}

}  // namespace
}  // namespace platform
