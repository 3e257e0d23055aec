// The water's texture slides with the game clock, and stops with it.

#include "world/texture_scroller.h"

#include "platform/render/mesh_renderer.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Runs a texture scroller on a pond and reads the offset back from its renderer, with the clock
// running, with it stopped, and with no renderer at all.
class WaterMoveScriptTest : public testing_support::EngineTest {};

TEST_F(WaterMoveScriptTest, TheTextureOffsetFollowsGameTimeTimesTheSpeed) {
    auto& pond = engine.createObject("Pond");
    auto& water = pond.addComponent<platform::MeshRenderer>();
    auto& script = pond.addComponent<WaterMoveScript>();
    EXPECT_FLOAT_EQ(script.scrollSpeed, 0.5f);
    script.scrollSpeed = 0.25f;
    engine.advance(2);
    EXPECT_EQ(script.rend.get(), &water) << "it takes its own renderer";
    // The expected offset comes from the engine's own clock, not the 2 passed to advance; around 2
    // seconds at 0.25 gives about 0.5.
    EXPECT_NEAR(water.mainTextureOffset().x, engine.time() * 0.25, 1e-4);
    EXPECT_FLOAT_EQ(water.mainTextureOffset().y, 0);

    engine.setTimeScale(0);
    // Taken after the scale drops to zero, so any later change would come from the stopped period.
    const float frozen = water.mainTextureOffset().x;
    engine.advance(1);
    EXPECT_FLOAT_EQ(water.mainTextureOffset().x, frozen) << "the game clock is stopped";
}

TEST_F(WaterMoveScriptTest, WithoutARendererItDoesNothing) {
    auto& pond = engine.createObject("Pond");
    auto& script = pond.addComponent<WaterMoveScript>();
    engine.advance(0.5);
    EXPECT_FALSE(script.rend);
}

}  // namespace
}  // namespace game
