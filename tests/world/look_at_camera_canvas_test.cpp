// Labels that face the way the main camera looks, and rigs that turn toward a target.

#include "world/look_at_camera.h"
#include "world/look_at_camera_canvas.h"

#include "platform/log/log.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// Puts the look-at components on objects in a live engine, ticks it, and reads the transforms
// back. Poses, tags and targets are set before the tick, because the components do their turning
// during it. Directions are compared as the length of a difference vector, which allows for
// rounding.
class LookAtCameraCanvasTest : public testing_support::EngineTest {};

TEST_F(LookAtCameraCanvasTest, ALabelFacesTheSameWayAsTheMainCamera) {
    auto& cameraObject = engine.createObject("Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.addComponent<platform::Camera>();
    cameraObject.transform().setEulerAngles({25, 130, 0});
    auto& label = engine.createObject("Label");
    label.transform().setPosition({4, 1, -2});
    label.addComponent<LookAtCameraCanvas>();
    engine.tick();
    // Forward alone would leave roll about the view axis free; matching up as well pins the whole
    // orientation.
    EXPECT_LT(glm::length(label.transform().forward() - cameraObject.transform().forward()), 1e-4);
    EXPECT_LT(glm::length(label.transform().up() - cameraObject.transform().up()), 1e-4);
    EXPECT_EQ(label.transform().position(), glm::vec3(4, 1, -2));
    EXPECT_FALSE(platform::Log::contains("Main camera not found in the scene!"));
}

TEST_F(LookAtCameraCanvasTest, WithoutAMainCameraItSaysSoAndLeavesTheLabelAlone) {
    auto& label = engine.createObject("Label");
    label.transform().setEulerAngles({0, 40, 0});
    label.addComponent<LookAtCameraCanvas>();
    // The second tick runs the component again with the camera still absent, so the heading has to
    // survive repeated frames.
    engine.tick();
    engine.tick();
    EXPECT_TRUE(platform::Log::contains("Main camera not found in the scene!"));
    EXPECT_NEAR(label.transform().eulerAngles().y, 40, 1e-3);
}

TEST_F(LookAtCameraCanvasTest, ARigTurnsTowardItsTarget) {
    auto& flock = engine.createObject("Flock");
    flock.transform().setPosition({-6, 5, 8});
    auto& rig = engine.createObject("Rig");
    rig.transform().setPosition({2, 1, 0});
    rig.addComponent<LookAtCamera>().target = platform::Ref<platform::GameObject>(&flock);
    engine.tick();
    // Target minus own position is (-8, 4, 8), of length 12, so the expected forward is about
    // (-0.67, 0.33, 0.67).
    const glm::vec3 to = glm::normalize(flock.transform().position() - rig.transform().position());
    EXPECT_LT(glm::length(rig.transform().forward() - to), 1e-4);
}

}  // namespace
}  // namespace game
