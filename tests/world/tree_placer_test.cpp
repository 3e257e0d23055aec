// Scattering trees over a terrain: where the copies stand, how they are turned and sized,
// and what is said when the placer is not set up or a ray finds no ground.

#include "world/tree_placer.h"

#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/services/random.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Scatters trees from a small template over a flat terrain and checks the copies and the error
// log. A test lays the ground, creates a placer, then ticks the engine, which is when the trees
// appear as children of the placer's object. The fixture keeps pointers to the current terrain and
// placer object, so the helpers must run in that order when a terrain is wanted.
class TreePlacerTest : public testing_support::EngineTest {
protected:
    TreePlacerTest() {
        // A fixed seed makes positions, sizes and headings repeat from run to run, which the
        // checks on spread and on hits and misses rely on.
        platform::Random::global().reseed(11);
        writeContent("templates/tree.json", R"({"object": {"name": "Tree", "children": [{"name": "Crown"}]}})");
    }

    // Ground 2 m high under the first `groundWidth` metres along x of a 40 × 10 × 30 terrain.
    void groundUnder(float groundWidth) {
        auto& ground = engine.createObject("Ground");
        terrain = &ground.addComponent<platform::Terrain>();
        // The terrain stays 40 wide whatever groundWidth is; only the collider below narrows,
        // which lets a test leave part of the terrain without ground.
        terrain->size = {40, 10, 30};
        auto& collider = ground.addComponent<platform::Collider>();
        collider.shape = "terrain";
        collider.terrainResolution = 2;
        // A resolution of 2 means a 2 × 2 grid, hence four heights, all equal so that the ground
        // is flat.
        collider.heights.assign(4, 2.0f);
        collider.size = {groundWidth, 1, 30};
        // The centre sits at half the size so that the collider starts at the origin: a width of
        // 20 centred on 10 covers x from 0 to 20.
        collider.center = {groundWidth / 2, 0, 15};
    }
    // Settings can still be changed through the returned reference until the next tick. Each call
    // makes another object and points woods at it, so trees() reads the latest placer only.
    TreePlacer& placer(int trees, bool withTemplate = true, bool withTerrain = true) {
        auto& object = engine.createObject("Woods");
        auto& p = object.addComponent<TreePlacer>();
        p.numberOfTrees = trees;
        if (withTemplate) p.treeTemplate = engine.content().loadTemplate("templates/tree.json");
        if (withTerrain) p.terrain = platform::Ref<platform::Terrain>(terrain);
        woods = &object;
        return p;
    }
    std::vector<platform::Transform*> trees() const {
        std::vector<platform::Transform*> out;
        for (std::size_t i = 0; i < woods->transform().childCount(); ++i) out.push_back(woods->transform().getChild(i));
        return out;
    }
    // Counts error lines containing the text, so a test can demand an exact number of reports and
    // not just their presence.
    static int errors(const std::string& text) {
        int n = 0;
        for (const auto& line : platform::Log::lines())
            if (line.level == platform::LogLevel::Error && line.text.find(text) != std::string::npos) ++n;
        return n;
    }

    platform::Terrain* terrain = nullptr;
    platform::GameObject* woods = nullptr;
};

TEST_F(TreePlacerTest, EachTreeStandsOnTheGroundInsideTheTerrainTurnedAndSizedAtRandom) {
    groundUnder(40);
    TreePlacer& p = placer(25);
    p.minSize = 0.5f;
    p.maxSize = 2.0f;
    engine.tick();
    const auto placed = trees();
    ASSERT_EQ(placed.size(), 25u);
    // The starting values lie outside the possible results, so the first tree replaces all four.
    float smallest = 10, largest = 0, yawLow = 360, yawHigh = -360;
    for (platform::Transform* t : placed) {
        const glm::vec3 at = t->position();
        EXPECT_GE(at.x, 0);
        EXPECT_LE(at.x, 40);
        EXPECT_GE(at.z, 0);
        EXPECT_LE(at.z, 30);
        EXPECT_NEAR(at.y, 2, 1e-3) << "on the ground the ray met";
        const glm::vec3 s = t->localScale();
        EXPECT_FLOAT_EQ(s.x, s.y);
        EXPECT_FLOAT_EQ(s.y, s.z);
        EXPECT_GE(s.x, 0.5f);
        EXPECT_LE(s.x, 2.0f);
        smallest = std::min(smallest, s.x);
        largest = std::max(largest, s.x);
        const glm::vec3 e = t->eulerAngles();
        // The remainder folds whole turns away, so an angle read back as 359.995 counts as -0.005
        // and passes as near zero.
        EXPECT_NEAR(std::remainder(e.x, 360.0f), 0, 0.01) << "turned about the vertical axis only";
        EXPECT_NEAR(std::remainder(e.z, 360.0f), 0, 0.01);
        // Headings are folded into -180 to 180 before comparing, so 350 and 10 count as 20 degrees
        // apart, not 340.
        yawLow = std::min(yawLow, std::remainder(e.y, 360.0f));
        yawHigh = std::max(yawHigh, std::remainder(e.y, 360.0f));
        EXPECT_NE(t->find("Crown"), nullptr) << "a copy of the template";
    }
    EXPECT_GT(largest - smallest, 0.5f) << "sizes differ";
    EXPECT_GT(yawHigh - yawLow, 90) << "headings differ";
    EXPECT_EQ(errors(""), 0);
}

TEST_F(TreePlacerTest, NoTreesToPlacePlacesNothingAndSaysNothing) {
    groundUnder(40);
    for (int count : {0, -3}) {
        // The log carries over between rounds, so it is emptied before each placer is made.
        platform::Log::clear();
        placer(count);
        engine.tick();
        EXPECT_TRUE(trees().empty()) << count;
        EXPECT_TRUE(platform::Log::lines().empty()) << count;
    }
}

TEST_F(TreePlacerTest, WithoutATemplateOrATerrainItAsksForBothAndPlacesNothing) {
    groundUnder(40);
    struct Case {
        bool withTemplate, withTerrain;
    };
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        platform::Log::clear();
        placer(5, c.withTemplate, c.withTerrain);
        engine.tick();
        EXPECT_TRUE(trees().empty());
        // Placers from earlier rounds are still in the engine, so a count of exactly one also
        // requires that they do not report again on later ticks.
        EXPECT_EQ(errors("assign both the tree template and the terrain"), 1) << c.withTemplate << c.withTerrain;
    }
}

TEST_F(TreePlacerTest, ARayThatFindsNoGroundIsReportedAndTheNextTreeIsPlaced) {
    groundUnder(20);  // ground under the near half only
    placer(40);
    engine.tick();
    const auto placed = trees();
    const int misses = errors("Raycast did not hit the terrain.");
    EXPECT_GT(misses, 0);
    EXPECT_GT(placed.size(), 0u);
    // Each attempt ends as either a tree or a reported miss, so with 18 misses there must be 22
    // trees.
    EXPECT_EQ(static_cast<int>(placed.size()) + misses, 40) << "no retry: every miss is one tree fewer";
    // The small margin allows for rounding at the edge of the ground.
    for (platform::Transform* t : placed) EXPECT_LE(t->position().x, 20.001f);
}

}  // namespace
}  // namespace game
