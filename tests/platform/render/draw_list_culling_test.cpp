// What lies wholly outside the camera's view is left out of the frame: meshes behind the
// camera, off to a side or past the far clip, and grounds out of sight; anything that
// reaches into the view, however little, is kept, and lines and labels always are.

#include "support/engine_fixture.h"

#include "platform/render/draw_list.h"
#include "platform/render/frustum.h"
#include "platform/render/line_renderer.h"
#include "platform/render/model_renderer.h"
#include "platform/render/terrain.h"
#include "platform/ui/text.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// A camera at the origin: 60° up and down, 16:9, from 0.3 to 100 ahead along +Z, turned
// round the up axis by `yawDegrees` — the projection the renderer uses.
platform::Frustum viewFromOrigin(float yawDegrees = 0) {
    const glm::quat turn = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    const glm::mat4 view = glm::mat4_cast(glm::inverse(turn));
    const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 100.0f);
    return platform::Frustum::fromViewProjection(projection * view);
}

struct MeshCase {
    const char* what;
    glm::vec3 position;
    glm::vec3 size;
    bool drawn;
};
void PrintTo(const MeshCase& c, std::ostream* os) { *os << c.what; }

class DrawListCullingTest : public testing_support::EngineTest,
                            public testing::WithParamInterface<MeshCase> {};

// At 10 m ahead the view's side edges are 10 · tan 30° · 16/9 ≈ 10.26 m off the middle.
const MeshCase kMeshCases[] = {
    {"ahead", {0, 0, 10}, {1, 1, 1}, true},
    {"behind", {0, 0, -10}, {1, 1, 1}, false},
    {"off to the right", {30, 0, 10}, {1, 1, 1}, false},
    {"off to the left", {-30, 0, 10}, {1, 1, 1}, false},
    {"above", {0, 30, 10}, {1, 1, 1}, false},
    {"past the far clip", {0, 0, 120}, {1, 1, 1}, false},
    {"straddling the right edge", {10.26f, 0, 10}, {1, 1, 1}, true},
    {"outside but reaching in over the edge", {11.0f, 0, 10}, {2, 1, 1}, true},
    {"just outside the edge", {11.5f, 0, 10}, {1, 1, 1}, false},
    {"behind but long enough to reach ahead", {0, 0, -5}, {1, 1, 12}, true},
    {"round the camera", {0, 0, 0}, {5, 5, 5}, true},
};

TEST_P(DrawListCullingTest, MeshesOutsideTheViewAreLeftOut) {
    const MeshCase& c = GetParam();
    auto& o = engine.createObject("Rock");
    o.transform().setPosition(c.position);
    o.addComponent<platform::MeshRenderer>().size = c.size;

    const auto list = platform::buildDrawList(engine, glm::vec3(0), viewFromOrigin());
    EXPECT_EQ(list.itemCount(), c.drawn ? 1u : 0u) << c.what;
    EXPECT_EQ(platform::buildDrawList(engine, glm::vec3(0)).itemCount(), 1u) << "without a view everything is drawn";
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawListCullingTest, testing::ValuesIn(kMeshCases));

class DrawListViewTest : public testing_support::EngineTest {};

TEST_F(DrawListViewTest, TurningTheCameraRoundBringsWhatWasBehindIntoView) {
    auto& o = engine.createObject("Tree");
    o.transform().setPosition({0, 0, -10});
    o.addComponent<platform::MeshRenderer>();
    EXPECT_EQ(platform::buildDrawList(engine, glm::vec3(0), viewFromOrigin(0)).itemCount(), 0u);
    EXPECT_EQ(platform::buildDrawList(engine, glm::vec3(0), viewFromOrigin(180)).itemCount(), 1u);
    EXPECT_EQ(platform::buildDrawList(engine, glm::vec3(0), viewFromOrigin(90)).itemCount(), 0u) << "to the side";
}

TEST_F(DrawListViewTest, TheObjectsPlacementAndCentreCountNotOnlyItsOrigin) {
    // The object stands behind the camera, but its shape sits 20 m ahead of it.
    auto& o = engine.createObject("Crown");
    o.transform().setPosition({0, 0, -10});
    o.addComponent<platform::MeshRenderer>().center = {0, 0, 30};
    EXPECT_EQ(platform::buildDrawList(engine, glm::vec3(0), viewFromOrigin()).itemCount(), 1u);
    // Scaled by its parent: a 2 m box at 15 m behind the camera, then turned to face it.
    auto& parent = engine.createObject("Turned");
    parent.transform().setPosition({0, 0, -15});
    parent.transform().setLocalScale({1, 1, 40});
    auto& child = engine.createObject("Post");
    child.transform().setParent(&parent.transform(), false);
    child.addComponent<platform::MeshRenderer>();
    EXPECT_EQ(platform::buildDrawList(engine, glm::vec3(0), viewFromOrigin()).itemCount(), 2u)
        << "stretched to 40 m, the post reaches 5 m ahead";
}

TEST_F(DrawListViewTest, GroundsAndSeeThroughMeshesAreCulledLinesAndLabelsAreNot) {
    auto& near = engine.createObject("Valley");
    near.transform().setPosition({-50, 0, -50});
    near.addComponent<platform::Terrain>();  // 100 m square round the camera
    auto& far = engine.createObject("Behind");
    far.transform().setPosition({-50, 0, -250});
    far.addComponent<platform::Terrain>();  // from 250 m to 150 m behind
    auto& glass = engine.createObject("Glass");
    glass.transform().setPosition({0, 0, -10});
    glass.addComponent<platform::MeshRenderer>().color = {1, 1, 1, 0.5f};
    auto& water = engine.createObject("Water");
    water.transform().setPosition({0, 0, 10});
    water.addComponent<platform::MeshRenderer>().color = {1, 1, 1, 0.5f};
    auto& path = engine.createObject("Path").addComponent<platform::LineRenderer>();
    path.setPositions({{0, 0, -20}, {0, 0, -30}});
    auto& label = engine.createObject("Distance");
    label.transform().setPosition({0, 0, -10});
    label.addComponent<platform::ui::Text>().setText("12 m");

    const auto list = platform::buildDrawList(engine, glm::vec3(0), viewFromOrigin());
    ASSERT_EQ(list.opaque.size(), 1u);
    ASSERT_EQ(list.opaque[0].items.size(), 1u);
    EXPECT_EQ(list.opaque[0].items[0].mesh.terrain, near.getComponent<platform::Terrain>());
    ASSERT_EQ(list.transparent.size(), 1u);
    EXPECT_FLOAT_EQ(list.transparent[0].items[0].model[3].z, 10);
    EXPECT_EQ(list.lines.size(), 1u);
    EXPECT_EQ(list.labels.size(), 1u);
}

}  // namespace

namespace {

// A mesh built at load is culled by its own bounds, wherever they lie from its origin, and
// every copy draws the one shared mesh.
TEST_F(DrawListViewTest, BuiltMeshesAreCulledByTheirOwnBounds) {
    platform::MeshData tail;
    tail.vertices = {{{0, 0, -30}}, {{1, 0, -30}}, {{0, 1, -29}}};  // 30 m behind their origin
    tail.indices = {0, 1, 2};
    const auto shared = platform::BuiltMesh::make(std::move(tail));
    EXPECT_EQ(shared->low, glm::vec3(0, 0, -30));
    EXPECT_EQ(shared->high, glm::vec3(1, 1, -29));
    for (const float z : {10.0f, 40.0f}) {
        auto& o = engine.createObject("Part");
        o.transform().setPosition({0, 0, z});
        o.addComponent<platform::ModelRenderer>().mesh = shared;
    }
    const auto list = platform::buildDrawList(engine, glm::vec3(0), viewFromOrigin());
    ASSERT_EQ(list.opaque.size(), 1u);
    ASSERT_EQ(list.opaque[0].items.size(), 1u) << "the one at 10 m has its triangle behind the camera";
    EXPECT_EQ(list.opaque[0].items[0].mesh.built, shared.get());
    EXPECT_NEAR(list.opaque[0].items[0].model[3].z, 40, 1e-4f);
    EXPECT_NE(platform::BuiltMesh::make({})->id, shared->id) << "every built mesh has its own id";
}

}  // namespace
