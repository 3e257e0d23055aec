// The navigation mesh is built from a level's terrain and solid colliders; routes run
// round what stands in the way, fail off the mesh or to ground cut off from the start;
// the route query names the component that asked when there is no mesh; agents walk their
// routes without walking through each other.

#include "platform/nav/nav_crowd.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/nav/nav_route.h"
#include "platform/object/game_object.h"
#include "platform/physics/collider.h"
#include "support/engine_fixture.h"

#include <cmath>

namespace platform {
namespace {

class NavMeshTest : public testing_support::EngineTest {
protected:
    NavMeshTest() : level(engine.createObject("Level")) {}

    Collider& box(const std::string& name, glm::vec3 centre, glm::vec3 size, GameObject* parent = nullptr) {
        GameObject& o = engine.createObject(name, parent ? parent : &level);
        o.transform().setPosition(centre);
        auto& c = o.addComponent<Collider>();
        c.shape = "box";
        c.size = size;
        return c;
    }
    // 20 × 20 m of flat ground, its top at y = 0, from -10 to 10 on x and z.
    void ground() { box("Ground", {0, -0.5f, 0}, {20, 1, 20}); }
    NavMeshSurface& surface() {
        auto& s = level.addComponent<NavMeshSurface>();
        EXPECT_TRUE(s.buildNow());
        return s;
    }
    static float length(const std::vector<glm::vec3>& corners) {
        float total = 0;
        for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
        return total;
    }

    GameObject& level;
};

TEST_F(NavMeshTest, OpenGroundGivesTheStraightRouteAndAWallIsWalkedRound) {
    ground();
    NavMesh& mesh = *surface().mesh();
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(mesh.findRoute({-6, 0, -6}, {6, 0, -6}, NavMesh::AllAreas, corners));
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_NEAR(corners.front().x, -6, 0.2f);
    EXPECT_NEAR(corners.back().x, 6, 0.2f);

    // A wall across the middle, from z = -8 to z = 4: the route from one side to the other
    // goes round its open end.
    box("Wall", {0, 1, -2}, {1, 2, 12});
    NavMeshSurface& walled = surface();
    ASSERT_TRUE(walled.mesh()->findRoute({-6, 0, -2}, {6, 0, -2}, NavMesh::AllAreas, corners));
    EXPECT_GT(corners.size(), 2u);
    EXPECT_GT(length(corners), 14.0f);  // the straight line is 12 m
    for (const glm::vec3& c : corners) EXPECT_FALSE(std::abs(c.x) < 0.5f && c.z < 4 && c.z > -8) << c.x << "," << c.z;
    EXPECT_NEAR(corners.front().x, -6, 0.2f);
    EXPECT_NEAR(corners.back().x, 6, 0.2f);
}

TEST_F(NavMeshTest, EndsOffTheMeshOrCutOffGiveNoRouteAndLeaveTheCornersAlone) {
    ground();
    // A pen of four walls round (5, 5): inside is walkable but out of reach.
    box("North", {5, 1, 9}, {8.6f, 2, 0.6f});
    box("South", {5, 1, 1}, {8.6f, 2, 0.6f});
    box("East", {9, 1, 5}, {0.6f, 2, 8.6f});
    box("West", {1, 1, 5}, {0.6f, 2, 8.6f});
    NavMesh& mesh = *surface().mesh();
    const std::vector<glm::vec3> before{{1, 2, 3}};
    struct Case {
        const char* what;
        glm::vec3 end;
    };
    for (const Case& c : {Case{"far beyond the ground", {60, 0, 60}}, Case{"high above it", {0, 30, 0}},
                          Case{"inside the pen", {5, 0, 5}}, Case{"not a number", {NAN, 0, 0}}}) {
        std::vector<glm::vec3> corners = before;
        EXPECT_FALSE(mesh.findRoute({-6, 0, -6}, c.end, NavMesh::AllAreas, corners)) << c.what;
        EXPECT_EQ(corners, before) << c.what;
    }
    std::vector<glm::vec3> corners;
    EXPECT_FALSE(mesh.findRoute({-6, 0, -6}, {6, 0, -6}, 0, corners)) << "a mask with no area";
}

TEST_F(NavMeshTest, TerrainIsGroundAndTheRouteFollowsItsHeight) {
    GameObject& hill = engine.createObject("Hill", &level);
    auto& terrain = hill.addComponent<Collider>();
    terrain.shape = "terrain";
    terrain.size = {20, 1, 20};
    terrain.terrainResolution = 3;
    terrain.heights = {0, 0, 0, 1, 1, 1, 2, 2, 2};  // rising 2 m from -z to +z
    NavMesh& mesh = *surface().mesh();
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(mesh.findRoute({0, 0, -8}, {0, 2, 8}, NavMesh::AllAreas, corners));
    EXPECT_NEAR(corners.front().y, 0.2f, 0.4f);
    EXPECT_NEAR(corners.back().y, 1.8f, 0.4f);
}

TEST_F(NavMeshTest, TriggersHiddenObjectsAndNothingToStandOnAreLeftOut) {
    auto& s = level.addComponent<NavMeshSurface>();
    EXPECT_FALSE(s.buildNow());
    EXPECT_TRUE(Log::contains("NavMeshSurface on Level: no navigation mesh: there is no ground to walk on"));
    EXPECT_EQ(NavMeshSurface::active(engine), nullptr);

    ground();
    box("Gate", {0, 1, 0}, {1, 2, 20}).isTrigger = true;
    box("Hidden", {0, 1, 0}, {20, 2, 1}).gameObject().setActive(false);
    ASSERT_TRUE(s.buildNow());
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(s.mesh()->findRoute({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, corners));
    EXPECT_EQ(corners.size(), 2u);
    EXPECT_EQ(NavMeshSurface::active(engine), &s);

    // A hidden stage named as one of the surface's stages counts all the same.
    GameObject& stage = engine.createObject("Stage");
    box("Wall", {0, 1, 0}, {1, 2, 16}, &stage);
    stage.setActive(false);
    s.stages = {&stage};
    ASSERT_TRUE(s.buildNow());
    ASSERT_TRUE(s.mesh()->findRoute({-6, 0, 0}, {6, 0, 0}, NavMesh::AllAreas, corners));
    EXPECT_GT(corners.size(), 2u);
}

// Spawns a tree with a trunk when it starts, as the level's tree scatter does.
class PlantsATree : public Component {
public:
    void start() override {
        GameObject& tree = engine().createObject("Tree", &gameObject());
        tree.transform().setPosition({0, 1, 0});
        auto& trunk = tree.addComponent<Collider>();
        trunk.shape = "capsule";
        trunk.radius = 1;
        trunk.height = 2;
    }
};

TEST_F(NavMeshTest, TheSurfaceBuildsAfterItStartsWithWhatStartingSpawned) {
    ground();
    auto& s = level.addComponent<NavMeshSurface>();
    level.addComponent<PlantsATree>();
    EXPECT_EQ(s.mesh(), nullptr);
    engine.runFrames(1);
    ASSERT_NE(s.mesh(), nullptr);
    EXPECT_GT(s.polygonCount, 0);
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(s.mesh()->findRoute({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, corners));
    EXPECT_GT(corners.size(), 2u) << "the route bends round the trunk";
}

class Asker : public Component {};

TEST_F(NavMeshTest, ALevelWithoutAMeshIsOneErrorPerRouteObjectAndNoRoute) {
    GameObject& goal = engine.createObject("Goal");
    auto& asker = goal.addComponent<Asker>();
    NavMeshPath path;
    path.corners = {{1, 1, 1}};
    EXPECT_FALSE(calculatePath(asker, "Asker", {0, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_FALSE(calculatePath(asker, "Asker", {0, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    int errors = 0;
    for (const auto& line : Log::lines())
        if (line.text.find("Asker on Goal: the level has no navigation mesh, so there is no route") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(path.corners.size(), 1u);

    ground();
    surface();
    EXPECT_TRUE(calculatePath(asker, "Asker", {-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u);
}

TEST_F(NavMeshTest, AgentsWalkTowardEachOtherPassWithoutOverlappingAndArrive) {
    ground();
    NavMeshSurface& s = surface();
    auto agentAt = [&](const char* name, glm::vec3 at) -> NavMeshAgent& {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        return o.addComponent<NavMeshAgent>();
    };
    NavMeshAgent& a = agentAt("A", {-6, 0, 0});
    NavMeshAgent& b = agentAt("B", {6, 0, 0});
    engine.runFrames(1);
    ASSERT_TRUE(a.onMesh() && b.onMesh());
    EXPECT_EQ(s.crowd().agentCount(), 2);
    ASSERT_TRUE(a.setDestination({6, 0, 0}));
    ASSERT_TRUE(b.setDestination({-6, 0, 0}));
    EXPECT_FALSE(a.setDestination({80, 0, 80})) << "nothing of the mesh near it";
    float closest = 100;
    for (int i = 0; i < 60 * 8; ++i) {
        engine.runFrames(1);
        closest = std::min(closest, glm::distance(a.transform().position(), b.transform().position()));
    }
    EXPECT_GT(closest, 0.6f);
    EXPECT_LT(glm::distance(a.transform().position(), glm::vec3(6, 0, 0)), 0.8f);
    EXPECT_LT(glm::distance(b.transform().position(), glm::vec3(-6, 0, 0)), 0.8f);
    EXPECT_LT(a.remainingDistance(), 0.8f);

    // Hidden, an agent leaves the mesh and stands still; the surface going takes the rest off.
    a.gameObject().setActive(false);
    EXPECT_EQ(s.crowd().agentCount(), 1);
    engine.destroy(level);
    engine.runFrames(1);
    EXPECT_FALSE(b.onMesh());
    EXPECT_FALSE(b.setDestination({0, 0, 0}));
    EXPECT_TRUE(Log::contains("NavMeshAgent on B: the level has no navigation mesh to walk on"));
}

TEST_F(NavMeshTest, ALevelGoingWithItsAgentsLeavesNothingBehind) {
    ground();
    surface();
    for (const char* name : {"Doe", "Fawn"}) {
        GameObject& o = engine.createObject(name, &level);
        o.addComponent<NavMeshAgent>();
    }
    engine.runFrames(1);
    ASSERT_EQ(NavMeshSurface::active(engine)->crowd().agentCount(), 2);
    // The surface and its agents are destroyed in one go, in whatever order.
    engine.destroy(level);
    engine.runFrames(2);
    EXPECT_EQ(NavMeshSurface::active(engine), nullptr);
}

}  // namespace
}  // namespace platform
