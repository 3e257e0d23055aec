// Transforms: Euler degrees and quaternions, world and local poses under parents, look-at,
// rotate, and the hierarchy's children by index and by path.

#include "support/engine_fixture.h"

#include <gmock/gmock.h>

namespace {

using platform::Vec3;

// Compares plain numbers, axis by axis, to within 0.001. Angles of 0 and 360 degrees therefore
// count as different.
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

class TransformTest : public testing_support::EngineTest {};

TEST_F(TransformTest, EulerDegreesRoundTrip) {
    // Angles must come back as 350 and 270, not as the equal turns -10 and -90, because expectNear
    // does not wrap them.
    const Vec3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 60}, {350, 10, 0}, {0, 0, 270}, {80, 200, 15}};
    for (Vec3 degrees : cases) {
        SCOPED_TRACE(testing::Message() << degrees.x << " " << degrees.y << " " << degrees.z);
        expectNear(platform::eulerFromQuat(platform::quatFromEuler(degrees)), degrees);
    }
    // Straight down keeps the heading in yaw.
    Vec3 down = platform::eulerFromQuat(platform::quatFromEuler({90, 30, 0}));
    // At a pitch of 90 yaw and roll turn about the same line, so many pairs give this pose; the
    // one expected has roll 0.
    expectNear(down, {90, 30, 0});
}

TEST_F(TransformTest, YawTurnsForwardTowardsRight) {
    auto& t = engine.createObject("Wolf").transform();
    t.setEulerAngles({0, 90, 0});
    expectNear(t.forward(), {1, 0, 0});
    // Adds to the turn already made: 90 + 90 = 180 degrees of yaw, so forward points along -z.
    t.rotate({0, 90, 0});
    expectNear(t.forward(), {0, 0, -1});
    t.lookAt({0, 0, 10});
    expectNear(t.forward(), {0, 0, 1});
    expectNear(t.up(), {0, 1, 0});
    t.lookAt({0, 10, 0});  // straight up: still a valid pose
    expectNear(t.forward(), {0, 1, 0});
}

TEST_F(TransformTest, ChildPoseFollowsItsParentAndReparentingKeepsTheWorldPose) {
    auto& den = engine.createObject("Den");
    den.transform().setPosition({10, 0, 0});
    den.transform().setEulerAngles({0, 90, 0});
    den.transform().setLocalScale({2, 2, 2});
    auto& pup = engine.createObject("Pup", &den);
    pup.transform().setLocalPosition({0, 0, 1});
    // The local point (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and moved
    // by 10, which gives x = 12.
    expectNear(pup.transform().position(), {12, 0, 0});
    expectNear(pup.transform().lossyScale(), {2, 2, 2});
    expectNear(den.transform().inverseTransformPoint(pup.transform().position()), {0, 0, 1});

    // With no second argument the world pose is kept, so the turn and scale that came from Den
    // become Pup's own local values.
    pup.transform().setParent(nullptr);
    expectNear(pup.transform().position(), {12, 0, 0});
    expectNear(pup.transform().eulerAngles(), {0, 90, 0});
    expectNear(pup.transform().localScale(), {2, 2, 2});
    EXPECT_EQ(den.transform().childCount(), 0u);
    EXPECT_EQ(pup.scene(), den.scene());

    // Passing false keeps the local numbers instead: local x stays 12, and the world position
    // changes to (10, 0, -24).
    pup.transform().setParent(&den.transform(), false);
    expectNear(pup.transform().localPosition(), {12, 0, 0});
}

TEST_F(TransformTest, HierarchyByIndexAndPathRefusesBadRequests) {
    auto& den = engine.createObject("Den");
    auto& a = engine.createObject("A", &den);
    auto& b = engine.createObject("B", &den);
    auto& deep = engine.createObject("Deep", &b);
    EXPECT_EQ(&den.transform().getChild(1)->gameObject(), &b);
    EXPECT_EQ(b.transform().siblingIndex(), 1u);
    EXPECT_EQ(den.transform().find("B/Deep"), &deep.transform());
    EXPECT_EQ(engine.find("Den/B/Deep"), &deep);
    EXPECT_EQ(engine.find("Deep"), &deep);

    // The valid indices are 0 and 1; one past the end gives null and a log line.
    EXPECT_EQ(den.transform().getChild(2), nullptr);
    EXPECT_TRUE(platform::Log::contains("'Den' has no child 2 (it has 2)"));

    // Deep sits below Den, so this would close a loop. The move is refused and Den stays a root.
    den.transform().setParent(&deep.transform());
    EXPECT_EQ(den.parent(), nullptr);
    EXPECT_TRUE(platform::Log::contains("cannot be put under its own descendant"));

    // Deep itself stays active; it drops out of the search because its parent is hidden.
    b.setActive(false);
    EXPECT_EQ(engine.find("Deep"), nullptr) << "find sees active objects only";
    a.setTag("PlayerWolf");
    EXPECT_EQ(engine.findWithTag("PlayerWolf"), &a);
}

TEST_F(TransformTest, MovingUnderAHiddenParentHidesTheObject) {
    struct Watch : platform::Component {
        int disables = 0;
        void onDisable() override { ++disables; }
    };
    auto& hidden = engine.createObject("Hidden");
    hidden.setActive(false);
    auto& pup = engine.createObject("Pup");
    auto& watch = pup.addComponent<Watch>();
    pup.transform().setParent(&hidden.transform());
    EXPECT_FALSE(pup.activeInHierarchy());
    // Pup was never switched off itself, and no frame has run: setParent alone brings the one
    // onDisable call.
    EXPECT_EQ(watch.disables, 1);
}

}  // namespace
