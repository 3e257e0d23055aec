// The meadow's grass and flowers: grown once on its object's terrain, on the ground, within
// its disc and out of its clearings, flowers in their colours, and no terrain or too many
// tufts told about.

#include "support/engine_fixture.h"

#include "platform/log/log.h"
#include "platform/model/grass_field.h"
#include "platform/object/game_object.h"
#include "platform/render/model_renderer.h"
#include "platform/render/terrain.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;
using platform::GrassField;

class GrassFieldTest : public testing_support::EngineTest {
protected:
    // A hilly 20 × 20 m ground with a meadow set up by `configure` before it wakes.
    GameObject& meadow(const std::function<void(GrassField&)>& configure, bool withTerrain = true) {
        GameObject& ground = engine.createObject("Ground");
        ground.setActive(false);
        ground.transform().setPosition({5, 0, -3});
        if (withTerrain) {
            auto& terrain = ground.addComponent<platform::Terrain>();
            terrain.size = {20, 3, 20};
            terrain.hills = 1;
            terrain.resolution = 17;
        }
        configure(ground.addComponent<GrassField>());
        ground.setActive(true);
        return ground;
    }
    static const platform::MeshData* grown(GameObject& ground) {
        const auto* drawn = ground.getComponent<platform::ModelRenderer>();
        return drawn && drawn->mesh ? &drawn->mesh->data : nullptr;
    }
    static bool logged(platform::LogLevel level, const std::string& text) {
        for (const auto& line : platform::Log::lines())
            if (line.level == level && line.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(GrassFieldTest, TuftsStandOnTheGroundInTheirDiscAndOutOfTheClearings) {
    GameObject& ground = meadow([](GrassField& g) {
        g.tufts = 600;
        g.centre = {10, 10};
        g.radius = 8;
        g.clearings = {{10, 10, 3}};
    });
    const platform::MeshData* mesh = grown(ground);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(ground.getComponent<GrassField>()->triangleCount(), mesh->triangleCount());
    EXPECT_GT(mesh->triangleCount(), 600u * 2) << "most tufts are outside the clearing";
    const auto& terrain = *ground.getComponent<platform::Terrain>();
    int roots = 0;
    for (const auto& v : mesh->vertices) {
        const float fromCentre = glm::length(glm::vec2(v.position.x - 10, v.position.z - 10));
        EXPECT_LT(fromCentre, 8.3f);
        EXPECT_GT(fromCentre, 2.8f) << "nothing grows in the clearing";
        const float above = v.position.y - terrain.heightAt(v.position.x, v.position.z);
        EXPECT_GT(above, -0.12f) << "nothing grows under the ground (a blade's foot sinks a little on a slope)";
        roots += std::abs(above) < 0.05f;
    }
    EXPECT_GT(roots, 600) << "the blades' roots are on the ground";
}

TEST_F(GrassFieldTest, FlowersWearTheirColoursAndTheSeedDecidesWhere) {
    const auto grow = [this](int seed) -> GameObject& {
        return meadow([seed](GrassField& g) {
            g.tufts = 300;
            g.flowerShare = 1;
            g.flowerColors = {{1, 0, 1, 1}};
            g.seed = seed;
        });
    };
    GameObject& a = grow(4);
    GameObject& b = grow(4);
    GameObject& c = grow(5);
    int magenta = 0;
    for (const auto& v : grown(a)->vertices) magenta += v.color == glm::vec4(1, 0, 1, 1);
    EXPECT_GE(magenta, 300 * 8) << "every tuft has a flower of two crossed petals";
    EXPECT_EQ(grown(a)->vertices.front().position, grown(b)->vertices.front().position);
    EXPECT_NE(grown(a)->vertices.front().position, grown(c)->vertices.front().position);
}

TEST_F(GrassFieldTest, NoTerrainOrTooManyTuftsAreToldAbout) {
    platform::Log::clear();
    GameObject& bare = meadow([](GrassField&) {}, false);
    EXPECT_EQ(grown(bare), nullptr);
    EXPECT_TRUE(logged(platform::LogLevel::Error, "no Terrain on its object"));

    GameObject& crowded = meadow([](GrassField& g) { g.tufts = 5'000'000; });
    ASSERT_NE(grown(crowded), nullptr);
    EXPECT_TRUE(logged(platform::LogLevel::Warning, "5000000 tufts are more than"));
    EXPECT_LE(grown(crowded)->triangleCount(), 20000u * 20);

    GameObject& none = meadow([](GrassField& g) { g.tufts = -3; });
    ASSERT_NE(grown(none), nullptr);
    EXPECT_EQ(grown(none)->triangleCount(), 0u);
}

}  // namespace
