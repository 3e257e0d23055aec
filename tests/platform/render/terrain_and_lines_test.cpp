// The terrain's height field (samples, noise, the height between samples and off its
// edge) and the line renderer's points and ribbon.

#include "support/engine_fixture.h"

#include "platform/render/line_renderer.h"
#include "platform/render/terrain.h"

#include <gtest/gtest.h>

namespace {

// Sets up a Terrain or a LineRenderer on an object of the fixture's engine and reads back heights
// and points, while the ribbon tests call buildRibbon directly with points, a width and an eye
// position. Terrain fields are written straight into the component, so each read has to reflect
// their current values. Refused line calls are observed through the log as well as through the
// unchanged points.
class TerrainAndLinesTest : public testing_support::EngineTest {};

TEST_F(TerrainAndLinesTest, HeightsAreSampledBetweenAndClampedOutside) {
    auto& t = engine.createObject("Ground").addComponent<platform::Terrain>();
    t.size = {10, 4, 10};
    t.resolution = 2;
    t.heights = {0, 1, 0, 1};  // rising along +X
    EXPECT_EQ(t.rows(), 2);
    EXPECT_FLOAT_EQ(t.heightAt(0, 0), 0);
    // Halfway across the 10 wide ground the sample is 0.5, times the height of 4 gives 2; z does
    // not matter because both rows are alike.
    EXPECT_FLOAT_EQ(t.heightAt(5, 3), 2);
    EXPECT_FLOAT_EQ(t.heightAt(10, 10), 4);
    EXPECT_FLOAT_EQ(t.heightAt(-5, 0), 0) << "off the near edge: the edge's height";
    EXPECT_FLOAT_EQ(t.heightAt(50, 0), 4);
    const auto before = t.shapeVersion();
    t.heights[1] = 0.5f;
    // The sample was written directly, with no setter called, and the version must still differ.
    EXPECT_NE(t.shapeVersion(), before);
}

TEST_F(TerrainAndLinesTest, BadSamplesAndNoSizeDoNotBreakTheGround) {
    auto& t = engine.createObject("Ground").addComponent<platform::Terrain>();
    t.resolution = 2;
    t.heights = {std::nanf(""), 7, -3, 0.5f};
    EXPECT_FLOAT_EQ(t.sample(0, 0), 0);
    // Samples are held to 0..1, so 7 reads as 1 and -3 as 0, while NaN reads as 0. The column
    // comes first: (1, 0) is index 1 and (0, 1) is index 2.
    EXPECT_FLOAT_EQ(t.sample(1, 0), 1);
    EXPECT_FLOAT_EQ(t.sample(0, 1), 0);
    t.size = {0, 4, 0};
    EXPECT_FLOAT_EQ(t.heightAt(1, 1), 0);
    t.heights.clear();
    t.hills = 1;
    t.resolution = 9;
    bool varied = false;
    // Compares the middle row with its own first column; one difference above 0.001 is enough.
    for (int c = 0; c < 9; ++c) varied = varied || std::abs(t.sample(c, 4) - t.sample(0, 4)) > 1e-3f;
    EXPECT_TRUE(varied) << "hills shape the ground without samples";
}

TEST_F(TerrainAndLinesTest, LinePointsAreSetByIndexAndBadIndicesAreRefused) {
    auto& line = engine.createObject("Path").addComponent<platform::LineRenderer>();
    line.setPositionCount(3);
    line.setPosition(2, {1, 2, 3});
    EXPECT_EQ(line.getPosition(2), glm::vec3(1, 2, 3));
    line.setPosition(3, {9, 9, 9});
    line.setPosition(-1, {9, 9, 9});
    line.setPositionCount(-2);
    EXPECT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.getPosition(5), glm::vec3(0));
    int errors = 0;
    for (const auto& l : platform::Log::lines()) errors += l.level == platform::LogLevel::Error;
    // One error for each refused call: setting points 3 and -1, the count of -2, and reading point
    // 5, which also returns zero.
    EXPECT_EQ(errors, 4);
}

TEST_F(TerrainAndLinesTest, RibbonHasTheWidthAcrossTheViewAndSkipsRepeatedPoints) {
    const auto ribbon = platform::buildRibbon({{0, 0, 0}, {0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, 2, {0, 10, 5});
    ASSERT_EQ(ribbon.vertices.size(), 6u) << "three distinct points, two corners each";
    // Two segments remain once the repeated point is skipped, with two triangles each.
    EXPECT_EQ(ribbon.triangleCount(), 4u);
    EXPECT_NEAR(glm::distance(ribbon.vertices[0].position, ribbon.vertices[1].position), 2, 1e-4f);
    // Seen from above, the first segment's corners lie across it, along X.
    EXPECT_NEAR(std::abs(ribbon.vertices[0].position.x - ribbon.vertices[1].position.x), 2, 1e-3f);
    EXPECT_TRUE(platform::buildRibbon({{1, 1, 1}}, 1, {}).vertices.empty());
    // A line that goes out and comes back stays a ribbon of numbers.
    for (const auto& v : platform::buildRibbon({{0, 0, 0}, {0, 0, 5}, {0, 0, 0}}, 1, {0, 10, 0}).vertices)
        for (int k = 0; k < 3; ++k) EXPECT_TRUE(std::isfinite(v.position[k]) && std::isfinite(v.normal[k]));
    // A width of zero gives no ribbon, just as a single point does.
    EXPECT_TRUE(platform::buildRibbon({{0, 0, 0}, {1, 0, 0}}, 0, {0, 5, 0}).vertices.empty());
}

TEST_F(TerrainAndLinesTest, AFlatRibbonLiesLevelWhereverTheEyeIs) {
    // Seen low from the side, a camera-facing ribbon would stand up; a flat one stays level.
    const auto ribbon = platform::buildRibbon({{0, 1, 0}, {0, 1, 10}, {10, 1, 10}}, 2, {-20, 2, 5}, true);
    ASSERT_EQ(ribbon.vertices.size(), 6u);
    for (const auto& v : ribbon.vertices) {
        EXPECT_NEAR(v.position.y, 1, 1e-4f);
        EXPECT_NEAR(v.normal.y, 1, 1e-4f);
    }
    // The first segment runs along Z, so its two corners lie the full width of 2 apart along X.
    EXPECT_NEAR(std::abs(ribbon.vertices[0].position.x - ribbon.vertices[1].position.x), 2, 1e-3f);
}

}  // namespace
