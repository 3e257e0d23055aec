// The primitive shapes: each fits its unit box, its normals are unit length and point out
// of the shape, its triangles face the way their normals do, and its indices stay inside
// its vertices. The height field follows its samples.

#include "platform/render/mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using platform::MeshData;
namespace meshes = platform::meshes;

struct ShapeCase {
    std::string name;
    std::function<MeshData()> make;
    glm::vec3 inside;  // a point inside the solid the normals point away from
};

// Pass `solid` as false for an open surface, where no inside point exists and `inside` is ignored.
// An ASSERT that fails here leaves only this function, and the calling test goes on to its next
// shape.
void expectWellFormed(const MeshData& mesh, glm::vec3 inside, bool solid, glm::vec3 boxCentre = glm::vec3(0)) {
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    // This has to come before the triangle loop, which uses the indices to read vertices without
    // checking them again.
    for (std::uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
    for (const auto& v : mesh.vertices) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_LE(std::abs(v.position[k] - boxCentre[k]), 0.5f + 1e-4f) << "outside the unit box";
        }
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        // A vertex at the inside point has no outward direction, so it is skipped. The small
        // negative limit leaves room for rounding where a normal is square to the line from that
        // point.
        if (solid && glm::length(v.position - inside) > 1e-3f) {
            EXPECT_GE(glm::dot(v.normal, v.position - inside), -1e-4f) << "a normal points into the shape";
        }
    }
    // Counts the triangles that were really tested: a mesh made only of slivers would otherwise
    // skip them all and pass.
    int faced = 0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const auto& a = mesh.vertices[mesh.indices[t]];
        const auto& b = mesh.vertices[mesh.indices[t + 1]];
        const auto& c = mesh.vertices[mesh.indices[t + 2]];
        const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(cross) < 1e-7f) continue;  // a pole's sliver
        // Anticlockwise on a left-handed screen: the cross product points away from the viewer.
        EXPECT_LT(glm::dot(cross, a.normal + b.normal + c.normal), 0) << "triangle " << t / 3 << " faces inwards";
        ++faced;
    }
    EXPECT_GT(faced, 0);
}

TEST(MeshTest, PrimitivesFitTheirBoxAndFaceOutwards) {
    // The plane isn't a solid, so its inside point is set 1 below. Measured from its own centre
    // every product would be 0 and a normal pointing down would pass.
    const ShapeCase cases[] = {
        {"box", [] { return meshes::box(); }, {0, 0, 0}},
        {"sphere", [] { return meshes::sphere(); }, {0, 0, 0}},
        {"cylinder", [] { return meshes::cylinder(); }, {0, 0, 0}},
        {"cone", [] { return meshes::cone(); }, {0, -0.25f, 0}},
        {"capsule", [] { return meshes::capsule(2); }, {0, 0, 0}},
        {"tall capsule", [] { return meshes::capsule(5); }, {0, 0, 0}},
        {"plane", [] { return meshes::plane(); }, {0, -1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectWellFormed(c.make(), c.inside, true);
    }
}

TEST(MeshTest, ShapesReachTheirBoxAndTheSphereIsRound) {
    // The fit check above would accept a shape that is too small; this one requires the extremes
    // to touch the box.
    for (const auto& mesh : {meshes::box(), meshes::sphere(), meshes::cylinder(), meshes::capsule(3)}) {
        // Both start at the far side of the unit box, so the first vertex already replaces them.
        glm::vec3 lo(1), hi(-1);
        for (const auto& v : mesh.vertices) {
            lo = glm::min(lo, v.position);
            hi = glm::max(hi, v.position);
        }
        EXPECT_NEAR(lo.y, -0.5f, 1e-4f);
        EXPECT_NEAR(hi.y, 0.5f, 1e-4f);
        EXPECT_NEAR(hi.x, 0.5f, 1e-3f);
    }
    for (const auto& v : meshes::sphere(12, 8).vertices) EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-4f);
}

TEST(MeshTest, TooFewSegmentsAreRaisedToTheLeastThatMakeAShape) {
    // A ring needs 3 segments to enclose an area, and a sphere needs 2 rings to have any width
    // between its poles. Zero and negative counts are raised to these, not refused.
    const MeshData sphere = meshes::sphere(0, -4);
    EXPECT_EQ(sphere.vertices.size(), 4u * 3u);  // 3 segments × 2 rings → a 4 × 3 grid
    const MeshData cylinder = meshes::cylinder(1);
    // One segment would enclose nothing, so passing the full check shows that the count was
    // raised.
    expectWellFormed(cylinder, {0, 0, 0}, true);
}

TEST(MeshTest, HeightFieldFollowsItsSamplesAndFacesUp) {
    // A ramp rising along +X.
    const MeshData field = meshes::heightField(3, 2, [](int column, int) { return column * 0.5f; });
    // 3 × 2 samples give 6 vertices and 2 × 1 cells, each split into two triangles. The columns'
    // heights 0, 0.5 and 1 lie over x = 0, 0.5 and 1, hence y = x below.
    ASSERT_EQ(field.vertices.size(), 6u);
    EXPECT_EQ(field.triangleCount(), 4u);
    for (const auto& v : field.vertices) {
        EXPECT_NEAR(v.position.y, v.position.x, 1e-5f) << "height follows the column";
        EXPECT_GT(v.normal.y, 0);
        EXPECT_LT(v.normal.x, 0) << "the normal leans away from the rise";
    }
    // The field runs from 0 to 1 on its axes instead of being centred on the origin, so the box
    // centre moves to 0.5.
    expectWellFormed(field, {0.5f, -1, 0.5f}, false, {0.5f, 0.5f, 0.5f});
}

TEST(MeshTest, OrientTrianglesTurnsABackwardTriangleRound) {
    MeshData mesh;
    const glm::vec3 up(0, 1, 0);
    mesh.vertices = {{{0, 0, 0}, up, {}}, {{1, 0, 0}, up, {}}, {{0, 0, 1}, up, {}}};
    mesh.indices = {0, 1, 2};
    mesh.orientTriangles();
    const auto& v = mesh.vertices;
    const glm::vec3 cross = glm::cross(v[mesh.indices[1]].position - v[mesh.indices[0]].position,
                                       v[mesh.indices[2]].position - v[mesh.indices[0]].position);
    EXPECT_LT(glm::dot(cross, up), 0);
}

}  // namespace
