// Cameras: projecting world points to screen pixels and back into rays, and finding the
// main camera among the loaded scenes.

#include "support/engine_fixture.h"

#include "platform/render/camera.h"
#include "platform/ui/screen.h"

#include <cmath>

namespace {

using platform::Camera;
using platform::GameObject;
using platform::Screen;

// The projection tests expect pixels of a 1920 × 1080 screen without setting that size first, so
// they rest on the default size being in force when a test begins.
class CameraTest : public testing_support::EngineTest {
protected:
    // The screen's size is set through static calls and so outlives the test's engine. Putting it
    // back here, and not at the end of a test, also covers a test that an ASSERT ends early.
    ~CameraTest() override { Screen::setSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // The default tag makes the new camera a candidate for Camera::main(). The order of calls
    // matters to the main camera tests, since the camera made first wins among equals.
    Camera& cameraAt(glm::vec3 position, glm::vec3 eulerDegrees, const char* tag = "MainCamera") {
        GameObject& object = engine.createObject("Camera");
        object.setTag(tag);
        object.transform().setPosition(position);
        object.transform().setEulerAngles(eulerDegrees);
        return object.addComponent<Camera>();
    }
};

// At 10 m in front of a 60° camera, the screen's half height is 10·tan 30° = 5.7735 m and
// its half width, on a 16:9 screen, 10.264 m.
constexpr float kHalfHeightAt10 = 5.7735027f;
constexpr float kHalfWidthAt10 = 10.264005f;

TEST_F(CameraTest, WorldPointsProjectToScreenPixels) {
    struct Case {
        const char* what;
        glm::vec3 world;
        glm::vec3 screen;
    };
    // An offset is a share of the half extent: half of 10.264 m to the right gives 960 + 0.5 · 960
    // = 1440. Y grows upward, so the top edge is 1080, and z is the distance ahead in metres, not
    // a 0..1 depth. For the point behind, dividing by -10 flips the side, 960 - 480 = 480, and
    // only the negative z tells it from a visible point.
    const Case cases[] = {
        {"straight ahead", {0, 0, 10}, {960, 540, 10}},
        {"farther ahead", {0, 0, 250}, {960, 540, 250}},
        {"half way to the right edge", {kHalfWidthAt10 / 2, 0, 10}, {1440, 540, 10}},
        {"half way to the left edge", {-kHalfWidthAt10 / 2, 0, 10}, {480, 540, 10}},
        {"on the top edge", {0, kHalfHeightAt10, 10}, {960, 1080, 10}},
        {"half way down", {0, -kHalfHeightAt10 / 2, 10}, {960, 270, 10}},
        {"top-right corner", {kHalfWidthAt10, kHalfHeightAt10, 10}, {1920, 1080, 10}},
        {"beyond the left edge", {-2 * kHalfWidthAt10, 0, 10}, {-960, 540, 10}},
        {"behind, mirrored", {kHalfWidthAt10 / 2, 0, -10}, {480, 540, -10}},
    };
    Camera& camera = cameraAt({0, 0, 0}, {0, 0, 0});
    for (const auto& c : cases) {
        const glm::vec3 p = camera.worldToScreenPoint(c.world);
        EXPECT_NEAR(p.x, c.screen.x, 0.01) << c.what;
        EXPECT_NEAR(p.y, c.screen.y, 0.01) << c.what;
        EXPECT_NEAR(p.z, c.screen.z, 1e-4) << c.what;
    }
}

TEST_F(CameraTest, ProjectionFollowsTheCameraPoseAndTheScreenSize) {
    // Turned a quarter right, the camera looks along +X and its right is -Z.
    Camera& camera = cameraAt({0, 2, -5}, {0, 90, 0});
    glm::vec3 p = camera.worldToScreenPoint({10, 2, -5});
    EXPECT_NEAR(p.x, 960, 0.01);
    EXPECT_NEAR(p.y, 540, 0.01);
    EXPECT_NEAR(p.z, 10, 1e-4);
    // Moving 5.132 m toward -Z is a move to the camera's right, so x goes from 960 to 1440.
    p = camera.worldToScreenPoint({10, 2, -5 - kHalfWidthAt10 / 2});
    EXPECT_NEAR(p.x, 1440, 0.01);

    ASSERT_TRUE(Screen::setSize(1080, 1080));
    // The field of view is the vertical one: the half height stays 5.7735 m on the square screen
    // while the half width shrinks from 10.264 m to the same 5.7735 m. The point is that far up
    // and to the right, which is the corner.
    p = camera.worldToScreenPoint({10, 2 + kHalfHeightAt10, -5 - kHalfHeightAt10});
    EXPECT_NEAR(p.x, 1080, 0.01) << "a square screen is as wide as it is high";
    EXPECT_NEAR(p.y, 1080, 0.01);

    ASSERT_TRUE(Screen::setSize(1920, 1080));
    // The field changes on a live camera, so the next projection has to use the new value and not
    // a matrix kept from before. At 10 m ahead the half height is 10 · tan 45° = 10 m, and 2 + 10
    // gives the 12 below.
    camera.fieldOfView = 90;
    p = camera.worldToScreenPoint({10, 12, -5});
    EXPECT_NEAR(p.y, 1080, 0.01) << "at 90° the top edge is as high as it is far";
}

TEST_F(CameraTest, DegenerateInputsStayFinite) {
    Camera& camera = cameraAt({0, 0, 0}, {0, 0, 0});
    // The point lies in the camera's own plane, at distance 0, where a plain division would give
    // infinity.
    const glm::vec3 onPlane = camera.worldToScreenPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(onPlane.x));
    EXPECT_GT(onPlane.x, 1920) << "a point beside the camera is far off to its side";
    EXPECT_EQ(onPlane.z, 0);

    // At 0° the half extent is 0 and would be divided by; at 180° the tangent of the half angle
    // has no bound. Both points lie off the axis, so x depends on the field of view.
    camera.fieldOfView = 0;
    EXPECT_TRUE(std::isfinite(camera.worldToScreenPoint({0.001f, 0, 10}).x));
    camera.fieldOfView = 180;
    EXPECT_TRUE(std::isfinite(camera.worldToScreenPoint({5, 0, 10}).x));
    // NaN compares false with everything, so a range check can let it through. The expected 1440
    // is the 60° result for the same point in the table above.
    camera.fieldOfView = std::nanf("");
    EXPECT_NEAR(camera.worldToScreenPoint({kHalfWidthAt10 / 2, 0, 10}).x, 1440, 0.01) << "NaN falls back to 60°";
}

TEST_F(CameraTest, ScreenPointsTurnIntoRaysThatProjectBack) {
    Camera& camera = cameraAt({3, 1, 2}, {20, -35, 0});
    const platform::Ray centre = camera.screenPointToRay({960, 540});
    const glm::vec3 forward = camera.transform().forward();
    EXPECT_NEAR(glm::length(centre.direction - forward), 0, 1e-5);
    // No test line sets nearClip, so 0.3 is the value a new camera starts with.
    EXPECT_NEAR(glm::length(centre.origin - (glm::vec3(3, 1, 2) + forward * 0.3f)), 0, 1e-5) << "from the near plane";

    const glm::vec2 points[] = {{0, 0}, {1920, 1080}, {1440, 200}, {100, 900}};
    for (glm::vec2 s : points) {
        const platform::Ray ray = camera.screenPointToRay(s);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5);
        // Every point of the ray should land on the pixel it came from, so the 40 m is a free
        // choice. A point behind the camera on the same line would give the same x and y, which is
        // why z is checked too.
        const glm::vec3 back = camera.worldToScreenPoint(ray.point(40));
        EXPECT_NEAR(back.x, s.x, 0.05);
        EXPECT_NEAR(back.y, s.y, 0.05);
        EXPECT_GT(back.z, 0);
    }
}

TEST_F(CameraTest, MainCameraIsTheFirstEnabledCameraOnAnActiveMainCameraObject) {
    EXPECT_FALSE(Camera::main());
    Camera& minimap = cameraAt({0, 50, 0}, {90, 0, 0}, "Untagged");
    EXPECT_FALSE(Camera::main()) << "a camera without the tag is not the main one";

    Camera& hidden = cameraAt({0, 0, 0}, {0, 0, 0});
    Camera& disabled = cameraAt({0, 0, 0}, {0, 0, 0});
    Camera& player = cameraAt({0, 0, 0}, {0, 0, 0});
    // All three carry the tag and were made in the order hidden, disabled, player. Each of the
    // first two fails one condition, the object's or the component's, so the search has to pass
    // over both.
    hidden.gameObject().setActive(false);
    disabled.setEnabled(false);
    EXPECT_EQ(Camera::main(), &player);
    EXPECT_EQ(Camera::main(engine), &player);

    hidden.gameObject().setActive(true);
    EXPECT_EQ(Camera::main(), &hidden) << "the first in the scene wins";

    // No frame runs between the destroy and the lookup, so the camera has to drop out at once.
    engine.destroy(hidden.gameObject());
    EXPECT_EQ(Camera::main(), &player);
    (void)minimap;
}

TEST_F(CameraTest, TheDeepestCandidateIsTheMainCameraAndTiesGoToTheFirst) {
    Camera& standing = cameraAt({0, 4, -9}, {20, 0, 0});
    Camera& stageA = cameraAt({0, 2, 0}, {0, 0, 0});
    Camera& stageB = cameraAt({0, 2, 0}, {0, 0, 0});
    // Equal depths leave the order of creation to decide between the stages, although the standing
    // camera was made before both.
    stageA.depth = 1;
    stageB.depth = 1;
    EXPECT_EQ(Camera::main(), &stageA) << "a stage's view outranks the standing camera; the first of equals wins";

    stageA.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), &stageB);
    stageB.setEnabled(false);
    EXPECT_EQ(Camera::main(), &standing) << "with no stage view shown the standing camera is back";

    // Both stage cameras are out by now. A search that started from a best depth of 0 would miss
    // this one at -2.
    standing.depth = -2;
    EXPECT_EQ(Camera::main(), &standing) << "a lone candidate is the main camera whatever its depth";
}

TEST_F(CameraTest, CameraFieldsComeFromTheScene) {
    writeContent("scene.json", R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 3, -8]},
       "components": [{"type": "Camera", "fields": {"fieldOfView": 56.25, "nearClip": 0.1, "farClip": 500, "depth": 3}}]}]})");
    ASSERT_NE(engine.scenes().loadSceneNow("scene.json"), nullptr);
    platform::Ref<Camera> main = Camera::main();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->fieldOfView, 56.25f);
    EXPECT_EQ(main->nearClip, 0.1f);
    EXPECT_EQ(main->farClip, 500.0f);
    EXPECT_EQ(main->depth, 3.0f);
    // The camera stands at (0, 3, -8), so this point is 10 m straight ahead and lands at mid
    // height whatever the field of view: the check is on the loaded position.
    EXPECT_NEAR(main->worldToScreenPoint({0, 3, 2}).y, 540, 0.01);
}

}  // namespace
