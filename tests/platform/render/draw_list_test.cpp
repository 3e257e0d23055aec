// What a frame draws of the world: shown renderers only, one batch per material with
// every object of that material in it, see-through objects after them from far to near,
// lines in world space, and labels from texts that sit under no canvas.

#include "support/engine_fixture.h"

#include "platform/render/draw_list.h"
#include "platform/render/line_renderer.h"
#include "platform/render/terrain.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

namespace {

// These tests build the list without a view, so nothing is culled and the counts follow from the
// scene alone.
class DrawListTest : public testing_support::EngineTest {};

TEST_F(DrawListTest, MeshesAreBatchedByMaterialAndHiddenOnesLeftOut) {
    // Rock1 names its shape and Rock2 gives it as the number 1; both have to read as a sphere.
    // Hidden and Off have the rocks' grey, so if one slipped through it would swell the rocks'
    // batch to 3 items instead of adding a batch.
    writeContent("meadow.json", R"({"objects": [
      {"name": "Rock1", "transform": {"position": [1, 0, 0]},
       "components": [{"type": "MeshRenderer", "fields": {"shape": "sphere", "color": [0.5, 0.5, 0.5, 1]}}]},
      {"name": "Tree", "children": [
        {"name": "Trunk", "components": [{"type": "MeshRenderer", "fields": {"shape": "cylinder", "color": [0.4, 0.25, 0.1, 1], "texture": "bark"}}]},
        {"name": "Crown", "components": [{"type": "MeshRenderer", "fields": {"shape": "cone", "color": [0.1, 0.5, 0.2, 1]}}]}]},
      {"name": "Rock2", "components": [{"type": "MeshRenderer", "fields": {"shape": 1, "color": [0.5, 0.5, 0.5, 1]}}]},
      {"name": "Hidden", "active": false, "components": [{"type": "MeshRenderer", "fields": {"color": [0.5, 0.5, 0.5, 1]}}]},
      {"name": "Off", "components": [{"type": "MeshRenderer", "fields": {"color": [0.5, 0.5, 0.5, 1]}}]}
    ]})");
    ASSERT_NE(engine.scenes().loadSceneNow("meadow.json"), nullptr);
    // Off is switched off by its component while its object stays active; Hidden is the opposite
    // case, an inactive object with an enabled renderer.
    engine.find("Off")->getComponent<platform::MeshRenderer>()->setEnabled(false);

    const platform::DrawList list = platform::buildDrawList(engine, glm::vec3(0));
    ASSERT_EQ(list.opaque.size(), 3u) << "grey rocks share one batch";
    std::size_t rocks = 0;
    for (const auto& batch : list.opaque) {
        // The batch is looked up by colour, so the test doesn't depend on the order of batches.
        // 0.5 is exact in binary, which makes == usable, and with no match `rocks` stays 0 and
        // fails below.
        if (batch.material.color == glm::vec4(0.5f, 0.5f, 0.5f, 1)) {
            rocks = batch.items.size();
            for (const auto& item : batch.items) EXPECT_EQ(item.mesh.shape, platform::Shape::Sphere);
        }
    }
    EXPECT_EQ(rocks, 2u);
    // Two rocks, the trunk and the crown.
    EXPECT_EQ(list.itemCount(), 4u);
    EXPECT_TRUE(list.transparent.empty());
}

TEST_F(DrawListTest, SeeThroughObjectsComeFarToNear) {
    // The distances are made neither rising nor falling, so creation order can't pass for sorted
    // order. The alpha of 0.5 is what sends these meshes to the transparent list.
    for (float z : {5.0f, 20.0f, 10.0f}) {
        auto& o = engine.createObject("Glass");
        o.transform().setPosition({0, 0, z});
        o.addComponent<platform::MeshRenderer>().color = {1, 1, 1, 0.5f};
    }
    const auto list = platform::buildDrawList(engine, glm::vec3(0));
    ASSERT_EQ(list.transparent.size(), 3u);
    // Column 3 of a glm matrix is the translation, so its z is where the object stands.
    EXPECT_FLOAT_EQ(list.transparent[0].items[0].model[3].z, 20);
    EXPECT_FLOAT_EQ(list.transparent[2].items[0].model[3].z, 5);
}

TEST_F(DrawListTest, ModelMatrixScalesTheShapeToItsSizeAroundItsCentre) {
    auto& o = engine.createObject("Body");
    o.transform().setPosition({10, 0, 0});
    o.transform().setLocalScale({2, 2, 2});
    auto& r = o.addComponent<platform::MeshRenderer>();
    r.size = {1, 3, 1};
    r.center = {0, 1, 0};
    const glm::mat4 m = platform::modelMatrixOf(r);
    // The shape's top at 0.5 is sized to 0.5 · 3 = 1.5, moved by the centre to 2.5, then doubled
    // by the object's scale to 5. Scaling after the centre is added is what doubles the centre as
    // well; x stays at the object's 10.
    EXPECT_EQ(glm::vec3(m * glm::vec4(0, 0.5f, 0, 1)), glm::vec3(10, 2 + 3, 0)) << "the top of the shape";
}

TEST_F(DrawListTest, CapsulesShareMeshesByProportionOnly) {
    // Each call makes a new object, so equal keys come from equal proportions and not from a
    // shared renderer.
    auto key = [this](glm::vec3 size) {
        auto& r = engine.createObject("Capsule").addComponent<platform::MeshRenderer>();
        r.shape = platform::Shape::Capsule;
        r.size = size;
        return platform::meshKeyOf(r);
    };
    // Both sizes are twice as high as wide, and the model matrix can scale one mesh to either. A
    // 1:3 capsule needs its own mesh, since stretching the 1:2 one would distort its round ends.
    EXPECT_EQ(key({1, 2, 1}), key({2, 4, 2}));
    EXPECT_NE(key({1, 2, 1}), key({1, 3, 1}));
    // 100 stands for a height equal to the width: the ratio 0.5 is raised to 1. The zero size
    // below would be 0 / 0 and ends at the same least value.
    EXPECT_EQ(key({1, 0.5f, 1}).capsuleHeight, 100) << "never shorter than it is wide";
    EXPECT_EQ(key({0, 0, 0}).capsuleHeight, 100) << "a shape of no size does not divide by zero";
}

TEST_F(DrawListTest, LinesTerrainAndLabels) {
    auto& path = engine.createObject("Path");
    path.transform().setPosition({0, 1, 0});
    auto& line = path.addComponent<platform::LineRenderer>();
    // With this off, the points are relative to the object, so (0, 0, 5) on an object at height 1
    // becomes (0, 1, 5).
    line.useWorldSpace = false;
    line.setPositions({{0, 0, 0}, {0, 0, 5}});
    auto& single = engine.createObject("Dot").addComponent<platform::LineRenderer>();
    single.setPositionCount(1);
    engine.createObject("Ground").addComponent<platform::Terrain>();
    engine.createObject("Distance").addComponent<platform::ui::Text>().setText("12 m");

    const auto list = platform::buildDrawList(engine, glm::vec3(0));
    ASSERT_EQ(list.lines.size(), 1u) << "a one-point line draws nothing";
    EXPECT_EQ(list.lines[0].points[1], glm::vec3(0, 1, 5)) << "local points are placed in the world";
    ASSERT_EQ(list.opaque.size(), 1u);
    // The scene has no mesh renderer, so the one opaque batch must be the ground, told from a
    // primitive shape by its terrain pointer.
    EXPECT_NE(list.opaque[0].items[0].mesh.terrain, nullptr);
    ASSERT_EQ(list.labels.size(), 1u);
    EXPECT_EQ(list.labels[0].text->text(), "12 m");
}

TEST_F(DrawListTest, UnknownShapesAreLoadErrors) {
    // A shape may be a name or a number, so each form is tried with a value that matches no shape.
    // One bad field fails the whole scene: the load returns null, not a scene lacking that object.
    writeContent("bad.json", R"({"objects": [{"name": "X", "components": [{"type": "MeshRenderer", "fields": {"shape": "pyramid"}}]}]})");
    EXPECT_EQ(engine.scenes().loadSceneNow("bad.json"), nullptr);
    writeContent("bad2.json", R"({"objects": [{"name": "X", "components": [{"type": "MeshRenderer", "fields": {"shape": 9}}]}]})");
    EXPECT_EQ(engine.scenes().loadSceneNow("bad2.json"), nullptr);
}

}  // namespace
