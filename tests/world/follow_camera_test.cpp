// The follow camera behind a turning target: how far round it swings each frame, the
// distance it keeps, and that it always looks at the target.

#include "world/follow_camera.h"

#include "platform/log/log.h"
#include "support/engine_fixture.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace game {
namespace {

class FollowCameraTest : public testing_support::EngineTest {
protected:
    // A target at the origin facing +Z, and the rig 3 m up and 6 m behind it.
    FollowCamera& rig(float damping) {
        target = &engine.createObject("Wolf");
        auto& camera = engine.createObject("Camera");
        camera.transform().setPosition({0, 3, -6});
        auto& follow = camera.addComponent<FollowCamera>();
        follow.target = platform::Ref<platform::GameObject>(target);
        follow.damping = damping;
        engine.tick();
        return follow;
    }
    static float yawOf(const platform::Transform& t) { return std::remainder(t.eulerAngles().y, 360.0f); }
    // How far the rig's forward axis is from pointing at the target, in degrees.
    float aimError(const FollowCamera& follow) const {
        const platform::Transform& t = follow.transform();
        const glm::vec3 to = glm::normalize(target->transform().position() - t.position());
        return glm::degrees(std::acos(std::clamp(glm::dot(to, t.forward()), -1.0f, 1.0f)));
    }
    float distance(const FollowCamera& follow) const {
        return glm::length(target->transform().position() - follow.transform().position());
    }

    platform::GameObject* target = nullptr;
};

TEST_F(FollowCameraTest, WithDampingOneItKeepsTheTargetsHeadingEveryFrame) {
    FollowCamera& follow = rig(1);
    const float start = distance(follow);
    for (float yaw : {30.0f, 120.0f, -170.0f, 175.0f}) {
        target->transform().setEulerAngles({0, yaw, 0});
        target->transform().setPosition(target->transform().position() + glm::vec3(1, 0, 2));
        engine.tick();
        EXPECT_NEAR(std::remainder(yawOf(follow.transform()) - yaw, 360.0f), 0, 0.01) << yaw;
        EXPECT_NEAR(distance(follow), start, 1e-3) << yaw;
        EXPECT_LT(aimError(follow), 0.05) << yaw;
        // Behind the target: its own forward axis points from the rig toward the target.
        const glm::vec3 behind = target->transform().position() - target->transform().forward() * 6.0f;
        EXPECT_NEAR(follow.transform().position().x, behind.x, 1e-3);
        EXPECT_NEAR(follow.transform().position().z, behind.z, 1e-3);
        EXPECT_NEAR(follow.transform().position().y, 3, 1e-3);
    }
}

TEST_F(FollowCameraTest, WithDampingZeroItNeverTurnsButKeepsItsDistanceAndAim) {
    FollowCamera& follow = rig(0);
    const float start = distance(follow);
    target->transform().setEulerAngles({0, 90, 0});
    for (int i = 0; i < 30; ++i) {
        target->transform().setPosition(target->transform().position() + glm::vec3(0.2f, 0, 0.1f));
        engine.tick();
    }
    EXPECT_NEAR(yawOf(follow.transform()), 0, 0.01);
    EXPECT_NEAR(distance(follow), start, 1e-3);
    EXPECT_LT(aimError(follow), 0.05);
    EXPECT_NEAR(follow.transform().position().z, target->transform().position().z - 6, 1e-3);
}

TEST_F(FollowCameraTest, APartDampingSwingsThatShareOfTheWayRoundTheShorterArc) {
    FollowCamera& follow = rig(0.25f);
    struct Turn {
        float targetYaw, expectedYaw;
    };
    // From 0 a quarter of the way to -80; from -20 to 170 the shorter way is down through
    // -180 (170 less), so a quarter is -42.5; from -62.5 to 100 it is up again.
    const Turn turns[] = {{-80, -20}, {170, -62.5f}, {100, -21.875f}};
    for (const Turn& turn : turns) {
        target->transform().setEulerAngles({0, turn.targetYaw, 0});
        engine.tick();
        EXPECT_NEAR(std::remainder(yawOf(follow.transform()) - turn.expectedYaw, 360.0f), 0, 0.01) << turn.targetYaw;
        EXPECT_LT(aimError(follow), 0.05);
    }
}

TEST_F(FollowCameraTest, WithoutATargetItSaysSoOnceAndStaysPut) {
    auto& camera = engine.createObject("Camera");
    camera.transform().setPosition({1, 2, 3});
    camera.addComponent<FollowCamera>();
    engine.tick();
    engine.tick();
    EXPECT_EQ(camera.transform().position(), glm::vec3(1, 2, 3));
    int errors = 0;
    for (const auto& line : platform::Log::lines())
        if (line.level == platform::LogLevel::Error && line.text.find("FollowCamera on Camera") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace game
