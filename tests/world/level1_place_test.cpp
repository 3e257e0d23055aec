// Level 1 as a place, in the real gameplay scene: each stage is seen through its own
// camera, the play stage's camera follows the wolf so that walking ahead goes straight and
// walking sideways curves gently, the trees keep clear of where the player has to go, and
// the wolf stands on the valley's ground.

#include "app/game_registry.h"
#include "core/util.h"
#include "missions/wolf_level_1.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/store/store.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

// Loads the real gameplay scene with a fresh store for each test, then plays it by holding keys
// and ticking frames. Helpers look objects up below Level1Content, so they suit only the first
// level. Movement tests call play() first, since the wolf cannot be steered during the intro, and
// judge the walk by the heading, path and screen position that hold() gathers.
class LevelOnePlaceTest : public testing_support::EngineTest {
protected:
    LevelOnePlaceTest() { platform::Input::reset(); }
    ~LevelOnePlaceTest() override {
        // Held keys and the current store are global. They are cleared here, in the destructor's
        // body, which runs before the store member is destroyed, so the global pointer does not
        // outlive its store.
        platform::Input::reset();
        platform::Store::setCurrent(nullptr);
    }

    // The order matters: store, component types, content root and build list have to be in place,
    // and the level chosen, before the scene loads, because the scene is built from them.
    // levelIndex counts from 0, so load(0) is level 1.
    void load(int levelIndex) {
        store = platform::Store::open(":memory:");
        platform::Store::setCurrent(store.get());
        app::registerGameComponents(engine.registry());
        engine.content().setRoot(MOONFANG_TEST_CONTENT_DIR);
        ASSERT_TRUE(engine.scenes().readBuildList());
        Util::currentLevel = levelIndex;
        engine.scenes().loadScene(2);
        engine.tick();
    }
    // Level 1 in its play stage, as the hunt button leaves it.
    void play() {
        load(0);
        WolfLevel_1::Instance->ScreenFadeIN(1);
        // The stage switch goes through a fade and is not immediate; the check below makes sure
        // that it has happened before a test relies on it.
        engine.advance(0.6);
        ASSERT_TRUE(at("Stages/Valley").activeInHierarchy());
    }

    platform::GameObject& at(const std::string& path) const {
        platform::Transform* found = engine.find("Level1Content")->transform().find(path);
        if (found == nullptr) ADD_FAILURE() << "no Level1Content/" << path;
        return found->gameObject();
    }
    platform::Camera* mainCamera() { return platform::Camera::main(engine).get(); }
    platform::Camera* cameraOf(const std::string& path) const { return at(path).getComponent<platform::Camera>(); }
    platform::Transform& wolf() const { return at("Wolf").transform(); }
    // Taken from the forward axis, not from Euler angles: facing +Z gives 0 and facing +X gives
    // 90, so a growing yaw is a turn to the right.
    static float yawOf(const platform::Transform& t) { return glm::degrees(std::atan2(t.forward().x, t.forward().z)); }
    // The wolf's middle on screen, in fractions of the screen.
    glm::vec3 wolfOnScreen() { return mainCamera()->worldToViewportPoint(wolf().position() + glm::vec3(0, 0.75f, 0)); }

    // Holds a key for `settle` + `seconds`, frame by frame, and gives, over the last
    // `seconds`, the wolf's heading change (degrees, right positive), how far it got and
    // how far it walked, and the least margin it kept from the screen's edges.
    struct Walk {
        float turned = 0;
        float travelled = 0;
        float pathLength = 0;
        float screenMargin = 1;
    };
    // The settling time is walked but not measured. The key is released at the end, so a later
    // call starts with nothing held.
    Walk hold(platform::Key key, double seconds, double settle = 0) {
        Walk walk;
        platform::Input::setKey(key, true);
        engine.advance(settle);
        const glm::vec3 start = wolf().position();
        float lastYaw = yawOf(wolf());
        glm::vec3 last = start;
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            engine.tick();
            const float yaw = yawOf(wolf());
            // Summing each frame's change lets the total pass 180 degrees. The remainder takes the
            // short way over the seam: from 179 to -179 is -358, which becomes 2.
            walk.turned += std::remainder(yaw - lastYaw, 360.0f);
            lastYaw = yaw;
            // The path adds up every small step, while travelled is the straight line from start
            // to end. The two are equal only on a straight walk.
            walk.pathLength += glm::length(wolf().position() - last);
            last = wolf().position();
            const glm::vec3 s = wolfOnScreen();
            // Keeps the worst frame. At x = 0.3 and y = 0.6 the distances to the edges are 0.3,
            // 0.7, 0.6 and 0.4, so the margin is 0.3. A wolf behind the camera can still project
            // inside the screen, so a depth of 0 or less counts as -1.
            walk.screenMargin = std::min({walk.screenMargin, s.x, 1 - s.x, s.y, 1 - s.y, s.z > 0 ? 1.0f : -1.0f});
        }
        platform::Input::setKey(key, false);
        walk.travelled = glm::length(wolf().position() - start);
        return walk;
    }

    std::unique_ptr<platform::Store> store;
};

TEST_F(LevelOnePlaceTest, EveryStageIsSeenThroughItsOwnCamera) {
    load(0);
    EXPECT_EQ(mainCamera(), cameraOf("Stages/Den/Camera")) << "the intro";
    struct Stage {
        int index;
        const char* camera;
    };
    // The play stage comes twice, so that returning to it from a later stage is covered as well as
    // the first change.
    for (const Stage stage : {Stage{1, "PlayCamera"}, Stage{2, "Stages/DucksRise/Camera"},
                              Stage{3, "Stages/Feast/Camera"}, Stage{1, "PlayCamera"}}) {
        WolfLevel_1::Instance->ScreenFadeIN(stage.index);
        engine.advance(0.6);
        EXPECT_EQ(mainCamera(), cameraOf(stage.camera)) << stage.index;
    }
}

TEST_F(LevelOnePlaceTest, TheWolfWaitsThroughTheIntroAndIsFollowedFromBehindInPlay) {
    load(0);
    // The offset is taken while the intro is still showing, as the reference for the distance the
    // camera must keep once play starts.
    const glm::vec3 offset = wolf().position() - at("PlayCamera").transform().position();
    const glm::vec3 start = wolf().position();
    hold(platform::Key::A, 1.5);
    // Compared exactly, with no tolerance, as a wolf that ignores the key must not move at all.
    EXPECT_EQ(wolf().position(), start) << "the movement controls are hidden during the talk";
    WolfLevel_1::Instance->ScreenFadeIN(1);
    engine.advance(0.6);
    ASSERT_EQ(mainCamera(), cameraOf("PlayCamera"));
    const glm::vec3 now = wolf().position() - mainCamera()->transform().position();
    EXPECT_NEAR(glm::length(now), glm::length(offset), 1e-3) << "the same distance it started at";
    EXPECT_NEAR(now.y, offset.y, 1e-3);
    EXPECT_GT(wolfOnScreen().x, 0.3f);
    EXPECT_LT(wolfOnScreen().x, 0.7f);
}

TEST_F(LevelOnePlaceTest, TheOtherLevelsAreSeenThroughTheGameplaySceneCamera) {
    // Index 1 is the second level. The helper at() is avoided here because it looks inside
    // Level1Content.
    load(1);
    ASSERT_NE(engine.find("Camera"), nullptr);
    EXPECT_EQ(mainCamera(), engine.find("Camera")->getComponent<platform::Camera>());
}

TEST_F(LevelOnePlaceTest, HoldingAheadWalksTheWolfStraightWithTheCameraBehindIt) {
    play();
    engine.advance(4);  // the camera settles in behind the wolf
    const Walk walk = hold(platform::Key::W, 3);
    EXPECT_LT(std::abs(walk.turned), 6) << "straight ahead";
    // The straight distance must be at least 97% of the path walked, which rules out weaving that
    // cancels out in the total turn.
    EXPECT_GT(walk.travelled, 0.97f * walk.pathLength);
    EXPECT_GT(walk.travelled, 9);
    EXPECT_GT(walk.screenMargin, 0.2f) << "the wolf stays well in view";
    const glm::vec3 behind = mainCamera()->transform().position() - wolf().position();
    // Height is dropped first, because the camera sits above the wolf and would never be exactly
    // opposite to its forward axis. A dot under -0.95 keeps the camera within about 18 degrees of
    // straight behind.
    EXPECT_LT(glm::dot(glm::normalize(glm::vec3(behind.x, 0, behind.z)), wolf().forward()), -0.95f);
}

TEST_F(LevelOnePlaceTest, HoldingRightCurvesTheWolfRoundGentlyWithTheWolfInView) {
    play();
    engine.advance(4);
    // The wolf first turns to face the right, then goes round as the camera swings after it.
    const Walk walk = hold(platform::Key::D, 4, 0.5);
    const float degreesPerSecond = walk.turned / 4;
    EXPECT_GT(degreesPerSecond, 25) << "it curves to the right";
    EXPECT_LT(degreesPerSecond, 70) << "rather than spinning on the spot";
    // On a circle the arc length is the radius times the angle in radians. A 12 m path with a turn
    // of 180 degrees would give 12 / 3.14, a radius of about 3.8 m.
    const float radius = walk.pathLength / glm::radians(walk.turned);
    EXPECT_GT(radius, 2.5f);
    EXPECT_GT(walk.screenMargin, 0.15f);
}

TEST_F(LevelOnePlaceTest, HoldingBackTurnsTheWolfRoundAndTheCameraSwingsSmoothlyBehindIt) {
    play();
    engine.advance(4);
    // The heading is stored before the key goes down, since the wolf's turn is measured against it
    // at the end.
    const glm::vec3 facing = wolf().forward();
    platform::Input::setKey(platform::Key::S, true);
    float lastYaw = yawOf(mainCamera()->transform());
    int turnsOneWay = 0, turnsTheOther = 0;
    // 480 single frames, 8 seconds at 60 a second. The camera is sampled on every one, because a
    // shake from frame to frame would vanish between wider samples.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        engine.tick();
        const float yaw = yawOf(mainCamera()->transform());
        const float step = std::remainder(yaw - lastYaw, 360.0f);
        lastYaw = yaw;
        // Steps of up to 0.01 degrees either way are ignored, so rounding noise in a resting
        // camera does not count as a swing.
        if (step > 0.01f) ++turnsOneWay;
        if (step < -0.01f) ++turnsTheOther;
    }
    platform::Input::setKey(platform::Key::S, false);
    EXPECT_LT(glm::dot(wolf().forward(), facing), -0.95f) << "the wolf walks back the way it faced";
    // The smaller of the two counts is 0 only if every counted step went the same way; which way
    // that is does not matter.
    EXPECT_EQ(std::min(turnsOneWay, turnsTheOther), 0) << "the camera swings one way, it does not shake";
    const glm::vec3 behind = mainCamera()->transform().position() - wolf().position();
    EXPECT_LT(glm::dot(glm::normalize(glm::vec3(behind.x, 0, behind.z)), wolf().forward()), -0.9f)
        << "and ends up behind the wolf";
}

TEST_F(LevelOnePlaceTest, TheTreesKeepClearOfTheMarksTheCoinsAndThePond) {
    load(0);
    // The two scattered groups must hold 30 trees together. A ray that missed the valley would
    // leave a tree out, and the log check below catches its message.
    EXPECT_EQ(at("World/TreesSouth").transform().childCount() + at("World/TreesWest").transform().childCount(), 30u)
        << "every ray found the valley";
    EXPECT_FALSE(platform::Log::contains("Raycast did not hit the terrain."));
    std::vector<glm::vec3> keepClear;
    for (const char* path : {"Stages/Valley/PondMark", "Stages/Valley/ReedsMark", "Stages/Valley/WarrenMark",
                             "Stages/Valley/DenMark", "Stages/Valley/Coins/Coin0", "Stages/Valley/Coins/Coin1",
                             "Stages/Valley/Coins/Coin2", "Stages/Valley/Warren", "Stages/Valley/Pond/LeadDuck"})
        keepClear.push_back(at(path).transform().position());
    const glm::vec3 pond = at("Stages/Valley/Pond/Water").transform().position();
    auto flat = [](glm::vec3 v) { return glm::vec2(v.x, v.z); };
    for (const char* group : {"World/TreesSouth", "World/TreesWest", "World/Trees"}) {
        const platform::Transform& trees = at(group).transform();
        // Scattered groups have to stay 12 m from each spot, whereas the trees of "World/Trees"
        // may stand as close as 4 m.
        const bool scattered = std::string(group) != "World/Trees";
        for (std::size_t i = 0; i < trees.childCount(); ++i) {
            const glm::vec3 tree = trees.getChild(i)->position();
            for (glm::vec3 spot : keepClear)
                EXPECT_GT(glm::distance(flat(tree), flat(spot)), scattered ? 12.0f : 4.0f) << group << " " << i;
            // The pond is 12 × 9; a tree stands at least 2 m off its shore.
            const glm::vec2 d = (flat(tree) - flat(pond)) / glm::vec2(6 + 2, 4.5f + 2);
            // d is the offset from the pond scaled by an ellipse with half axes 6 + 2 = 8 and 4.5
            // + 2 = 6.5, so a length over 1 lies outside it. A tree 6 m along x and 5 m along z
            // gives (0.75, 0.77), length 1.07, and passes.
            EXPECT_GT(glm::length(d), 1.0f) << group << " " << i;
        }
    }
}

TEST_F(LevelOnePlaceTest, TheWolfStandsOnTheValleyFloorAndTheHillsRiseAroundIt) {
    play();
    // The wolf walks for a second first, so its height is checked where it has arrived and not
    // just where the scene placed it.
    hold(platform::Key::W, 1);
    platform::PhysicsWorld* world = platform::PhysicsWorld::find(engine);
    ASSERT_NE(world, nullptr);
    float ground = -1;
    ASSERT_TRUE(world->groundHeightAt(wolf().position(), ground));
    EXPECT_NEAR(wolf().position().y, ground, 1e-3);
    float rim = 0;
    // A fixed point off the valley floor. It has to be more than 4 m higher than the ground under
    // the wolf.
    ASSERT_TRUE(world->groundHeightAt({10, 0, 10}, rim));
    EXPECT_GT(rim, ground + 4) << "hills round the valley";
}

}  // namespace
}  // namespace game
