// Meshing a signed-distance field: a closed, outward-facing surface where the field
// crosses zero, nothing for a field that never does, and a sampling bounded however fine
// it is asked for.

#include "platform/model/signed_distance.h"
#include "platform/model/surface_nets.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace {

using platform::MeshData;

float sphere(glm::vec3 p) { return glm::length(p) - 0.5f; }

// Every edge of a closed surface belongs to exactly two triangles.
bool closed(const MeshData& mesh) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
        for (int e = 0; e < 3; ++e) {
            std::uint32_t a = mesh.indices[t + e], b = mesh.indices[t + (e + 1) % 3];
            if (a > b) std::swap(a, b);
            ++edges[{a, b}];
        }
    for (const auto& [edge, count] : edges)
        if (count != 2) return false;
    return !edges.empty();
}

TEST(SurfaceNets, ABallBecomesAClosedSmoothSurfaceFacingOut) {
    const MeshData mesh = platform::meshSurface(sphere, glm::vec3(-0.6f), glm::vec3(0.6f), 0.05f);
    ASSERT_GT(mesh.triangleCount(), 500u);
    EXPECT_TRUE(closed(mesh));
    for (const auto& v : mesh.vertices) {
        EXPECT_NEAR(glm::length(v.position), 0.5f, 0.02f);
        EXPECT_GT(glm::dot(v.normal, glm::normalize(v.position)), 0.98f) << "normals follow the field";
    }
    // Corners run anticlockwise seen from outside: the winding agrees with the normals.
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position,
                        c = mesh.vertices[mesh.indices[t + 2]].position;
        ASSERT_LT(glm::dot(glm::cross(b - a, c - a), a + b + c), 0.0f);
    }
}

TEST(SurfaceNets, FieldsAndBoxesWithoutASurfaceGiveNothing) {
    struct Case {
        const char* what;
        float (*field)(glm::vec3);
        glm::vec3 low, high;
        float cell;
    };
    const Case cases[] = {
        {"all outside", [](glm::vec3) { return 1.0f; }, glm::vec3(-1), glm::vec3(1), 0.1f},
        {"all inside", [](glm::vec3) { return -1.0f; }, glm::vec3(-1), glm::vec3(1), 0.1f},
        {"no cell size", sphere, glm::vec3(-1), glm::vec3(1), 0.0f},
        {"a flat box", sphere, glm::vec3(-1, 0, -1), glm::vec3(1, 0, 1), 0.1f},
        {"an upside-down box", sphere, glm::vec3(1), glm::vec3(-1), 0.1f},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::meshSurface(c.field, c.low, c.high, c.cell).triangleCount(), 0u) << c.what;
}

TEST(SurfaceNets, AFinerAskThanTheGridAllowsIsCoarsened) {
    const MeshData mesh = platform::meshSurface(sphere, glm::vec3(-0.6f), glm::vec3(0.6f), 1e-5f);
    EXPECT_TRUE(closed(mesh));
    // One vertex per crossed cell of at most kMaxSurfaceSamples a side: a ball's surface
    // crosses no more than a few times the square of that.
    const std::size_t side = platform::kMaxSurfaceSamples;
    EXPECT_LT(mesh.vertices.size(), 8 * side * side);
}

TEST(SignedDistance, RoundedVolumesAndTheirBlend) {
    const platform::RoundCone ball{{0, 0, 0}, {0, 0, 0}, 0.5f, 0.5f};
    const platform::RoundCone cone{{0, 0, 0}, {0, 0, 1}, 0.3f, 0.1f};
    const platform::RoundCone flat{{0, 0, 0}, {0, 0, 0}, 0.5f, 0.5f, {1, 0.2f, 1}};
    struct Case {
        const char* what;
        platform::RoundCone volume;
        glm::vec3 point;
        float distance;
    };
    const Case cases[] = {
        {"outside a ball", ball, {0, 1, 0}, 0.5f},
        {"at a ball's centre", ball, {0, 0, 0}, -0.5f},
        {"beyond the cone's thin end", cone, {0, 0, 1.5f}, 0.4f},
        {"behind its thick end", cone, {0, 0, -1}, 0.7f},
        {"flattened: its top comes down", flat, {0, 0.2f, 0}, 0.1f},
        {"flattened: its side stays", flat, {1, 0, 0}, 0.1f},
    };
    for (const Case& c : cases) EXPECT_NEAR(platform::signedDistance(c.volume, c.point), c.distance, 0.11f) << c.what;
    EXPECT_NEAR(platform::signedDistance(cone, {0, 0.2f, 0.5f}), 0.2f - 0.2f, 0.02f) << "on the side halfway along";

    EXPECT_FLOAT_EQ(platform::smoothUnion(0.3f, -0.2f, 0), -0.2f);
    EXPECT_LT(platform::smoothUnion(0.1f, 0.1f, 0.2f), 0.1f) << "a blend fills the crease between volumes";
    EXPECT_FLOAT_EQ(platform::smoothUnion(1.0f, -0.5f, 0.2f), -0.5f) << "far apart, a blend changes nothing";
}

}  // namespace
