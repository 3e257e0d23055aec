// The shop's turntable: models stood on a circle, facing out, and a turn that eases
// toward its target every frame and settles on it.

#include "platform/turntable/turntable.h"

#include "support/engine_fixture.h"

#include <glm/gtc/epsilon.hpp>

namespace platform {
namespace {

class TurntableTest : public testing_support::EngineTest {
protected:
    // Builds the stand while it is inactive, so the children, radius and angle are all in place
    // before the table becomes active. The models share the full circle: 4 give 90 degrees each, 5
    // give 72. The count must be above zero, since it is the divisor.
    Turntable& makeStand(int models, float radius = 2) {
        GameObject& stand = engine.createObject("Stand");
        stand.setActive(false);
        for (int i = 0; i < models; ++i) engine.createObject("Model" + std::to_string(i), &stand);
        auto& table = stand.addComponent<Turntable>();
        table.radius = radius;
        table.anglePerItem = 360.0f / static_cast<float>(models);
        stand.setActive(true);
        return table;
    }
    // Compares each component within 0.0001, as sines and cosines seldom land exactly on 0 or -2.
    static bool near(Vec3 a, Vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }
};

TEST_F(TurntableTest, ModelsStandOnACircleAndEachComesToTheFrontInTurn) {
    Turntable& table = makeStand(4);
    const auto& models = table.gameObject().children();
    EXPECT_TRUE(near(models[0]->transform().position(), {0, 0, -2})) << "model 0 starts at the front";
    EXPECT_TRUE(near(models[0]->transform().forward(), {0, 0, -1})) << "facing out, toward the camera";
    for (int step = 1; step <= 4; ++step) {
        table.TurnForward();
        engine.advance(5);
        // Step 4 wraps to model 0, so a full circle brings the first model round again; the turn
        // back afterwards shows model 3.
        const int front = step % 4;
        EXPECT_TRUE(near(models[static_cast<std::size_t>(front)]->transform().position(), {0, 0, -2})) << "step " << step;
        EXPECT_TRUE(near(models[static_cast<std::size_t>(front)]->transform().forward(), {0, 0, -1}));
    }
    table.TurnBack();
    engine.advance(5);
    EXPECT_TRUE(near(models[3]->transform().position(), {0, 0, -2}));
}

TEST_F(TurntableTest, TheTurnEasesTowardItsTargetAndSettles) {
    Turntable& table = makeStand(5);
    table.TurnForward();
    // Starts huge so that the first frame's step counts as smaller.
    float last = 0, lastStep = 1e9f;
    for (int frame = 0; frame < 30; ++frame) {
        engine.tick();
        const float step = table.angle - last;
        EXPECT_GT(step, 0) << "frame " << frame;
        EXPECT_LT(step, lastStep) << "it slows as it closes in";
        EXPECT_LE(table.angle, 72);
        last = table.angle;
        lastStep = step;
    }
    engine.advance(3);
    EXPECT_FLOAT_EQ(table.angle, 72);
    // The new target is set before time is frozen, so the table has a turn pending and must still
    // hold at 72 until time runs again.
    table.TurnToStart();
    engine.setTimeScale(0);
    engine.advance(1);
    EXPECT_FLOAT_EQ(table.angle, 72) << "a frozen game does not turn";
    engine.setTimeScale(1);
    engine.advance(3);
    EXPECT_FLOAT_EQ(table.angle, 0);
}

// A radius of 0 turns the circle layout off, so the model keeps its own local position even after
// the stand is activated.
TEST_F(TurntableTest, NoRadiusLeavesTheModelsWhereTheSceneStoodThem) {
    GameObject& stand = engine.createObject("Stand");
    stand.setActive(false);
    engine.createObject("Model", &stand).transform().setLocalPosition({3, 1, 0});
    stand.addComponent<Turntable>().radius = 0;
    stand.setActive(true);
    EXPECT_TRUE(near(stand.children()[0]->transform().localPosition(), {3, 1, 0}));
}

}  // namespace
}  // namespace platform
