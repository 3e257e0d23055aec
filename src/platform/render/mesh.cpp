/*
 * Builds the primitive shapes as vertex and index lists. Each builder starts an empty MeshData and
 * fills it: curved and gridded surfaces go through addGrid, which calls back for each vertex,
 * round caps through addDisc, and the box places its corners itself. The helpers append, so
 * several surfaces can share one mesh. None of them minds which way a triangle winds; the builder
 * calls orientTriangles last, which settles it from the normals, so positions and normals must be
 * final by then.
 */
#include "platform/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

// Needs every index to lie within the vertices and the normals to point outward. An incomplete
// triple at the end is skipped.
void MeshData::orientTriangles() {
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vertex& a = vertices[indices[t]];
        const Vertex& b = vertices[indices[t + 1]];
        const Vertex& c = vertices[indices[t + 2]];
        // The three normals are summed, so on a curved surface the corners vote together. A
        // triangle of no area, as where a grid row closes to a point, gives 0 and stays as it is.
        const glm::vec3 facing = glm::cross(b.position - a.position, c.position - a.position);
        // On a left-handed screen an anticlockwise triangle's cross product points away
        // from the viewer, against the outward normal.
        if (glm::dot(facing, a.normal + b.normal + c.normal) > 0) std::swap(indices[t + 1], indices[t + 2]);
    }
}

namespace meshes {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The corners must go round the quad in order, since it is split along the diagonal from a to c.
void addQuad(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c, a, c, d});
}

// Returns the new vertex's index, for use in triangles. The colour is left at its default white.
std::uint32_t addVertex(MeshData& mesh, glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    mesh.vertices.push_back({position, normal, uv});
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

// A grid of vertices over (u, v) in [0, 1]², two triangles per cell.
template <class Place>
void addGrid(MeshData& mesh, int columns, int rows, Place place) {
    // Indices count from here, so a grid can follow other surfaces in the same mesh.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // Both ends are included: a closed shape repeats its first column at u = 1, in the same place
    // but with its own texture coordinate, so the texture doesn't run backwards across the last
    // cell.
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            const glm::vec2 uv(static_cast<float>(c) / columns, static_cast<float>(r) / rows);
            Vertex v = place(uv);
            // Overwrites whatever uv the callback set, which is why the callbacks leave it empty.
            v.uv = uv;
            mesh.vertices.push_back(v);
        }
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // With 2 columns and 1 row the stride is 3, and the second cell starts at i = 1,
            // giving the quad 1, 2, 5, 4.
            const std::uint32_t i = first + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            addQuad(mesh, i, i + 1, i + stride + 1, i + stride);
        }
}

// A flat disc of radius 0.5 at height y, facing up (ny = 1) or down (ny = -1).
void addDisc(MeshData& mesh, int segments, float y, float ny) {
    const std::uint32_t centre = addVertex(mesh, {0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
    // The rim has segments + 1 vertices, the last on top of the first, so the final triangle's
    // centre + 2 + s still names a vertex of this disc.
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * kPi * static_cast<float>(s) / segments;
        const glm::vec2 p(std::cos(a) * 0.5f, std::sin(a) * 0.5f);
        addVertex(mesh, {p.x, y, p.y}, {0, ny, 0}, p + 0.5f);
    }
    for (int s = 0; s < segments; ++s)
        mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + static_cast<std::uint32_t>(s),
                                                 centre + 2 + static_cast<std::uint32_t>(s)});
}

}  // namespace

// Corners are not shared between faces: each face has four of its own, 24 in all, so that its
// normal stays flat up to the edge.
MeshData box() {
    MeshData mesh;
    // Each face: its normal and two axes spanning it.
    const glm::vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
    };
    // Opposite faces use the same two axes, so one of each pair comes out wound the wrong way
    // until orientTriangles turns it.
    for (const auto& face : faces) {
        const glm::vec3 n = face[0], u = face[1], v = face[2];
        const glm::vec3 centre = n * 0.5f;
        const std::uint32_t a = addVertex(mesh, centre - u * 0.5f - v * 0.5f, n, {0, 0});
        addVertex(mesh, centre + u * 0.5f - v * 0.5f, n, {1, 0});
        addVertex(mesh, centre + u * 0.5f + v * 0.5f, n, {1, 1});
        addVertex(mesh, centre - u * 0.5f + v * 0.5f, n, {0, 1});
        addQuad(mesh, a, a + 1, a + 2, a + 3);
    }
    mesh.orientTriangles();
    return mesh;
}

// Row 0 is the bottom pole and the last row the top one. Each pole is a whole row of vertices in
// one spot, differing in u.
MeshData sphere(int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    MeshData mesh;
    addGrid(mesh, segments, rings, [](glm::vec2 uv) {
        const float around = uv.x * 2 * kPi, down = uv.y * kPi;
        const glm::vec3 n(std::sin(down) * std::cos(around), -std::cos(down), std::sin(down) * std::sin(around));
        return Vertex{n * 0.5f, n, {}};
    });
    mesh.orientTriangles();
    return mesh;
}

MeshData cylinder(int segments) {
    segments = std::max(segments, 3);
    MeshData mesh;
    addGrid(mesh, segments, 1, [](glm::vec2 uv) {
        const float a = uv.x * 2 * kPi;
        const glm::vec3 n(std::cos(a), 0, std::sin(a));
        return Vertex{{n.x * 0.5f, uv.y - 0.5f, n.z * 0.5f}, n, {}};
    });
    // The caps bring their own rim vertices, with vertical normals, so the edge between side and
    // cap shades sharply.
    addDisc(mesh, segments, 0.5f, 1);
    addDisc(mesh, segments, -0.5f, -1);
    mesh.orientTriangles();
    return mesh;
}

MeshData cone(int segments) {
    segments = std::max(segments, 3);
    MeshData mesh;
    // The slanted side rises 1 over a run of 0.5: its normal leans up by atan(0.5).
    const float ny = 0.5f / std::sqrt(1.25f), nr = 1.0f / std::sqrt(1.25f);
    // At the tip the radius is 0 but each column keeps its own slanted normal, so the shading
    // still varies round the cone there.
    addGrid(mesh, segments, 1, [&](glm::vec2 uv) {
        const float a = uv.x * 2 * kPi;
        const float radius = 0.5f * (1 - uv.y);
        return Vertex{{std::cos(a) * radius, uv.y - 0.5f, std::sin(a) * radius},
                      {std::cos(a) * nr, ny, std::sin(a) * nr}, {}};
    });
    addDisc(mesh, segments, -0.5f, -1);
    mesh.orientTriangles();
    return mesh;
}

MeshData capsule(float height, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    const float straight = std::max(height, 1.0f) - 1;  // the cylinder between the two caps
    MeshData mesh;
    // Rows 0..rings: the lower cap; rings+1..2·rings+1: the upper cap, lifted by straight.
    addGrid(mesh, segments, 2 * rings + 1, [&](glm::vec2 uv) {
        // The callback gets only uv, so the row is worked back from it; rounding guards against a
        // product that lands just under a whole number.
        const int row = static_cast<int>(std::lround(uv.y * (2 * rings + 1)));
        const bool upper = row > rings;
        // The equator appears twice. With 6 rings, rows 6 and 7 both give a quarter turn, one
        // lowered and one lifted, and the cells between them form the straight side. At height 1
        // that band has no area.
        const float down = kPi * 0.5f * static_cast<float>(upper ? row - 1 : row) / rings;
        const float around = uv.x * 2 * kPi;
        const glm::vec3 n(std::sin(down) * std::cos(around), -std::cos(down), std::sin(down) * std::sin(around));
        glm::vec3 p = n * 0.5f;
        p.y += upper ? straight * 0.5f : -straight * 0.5f;
        return Vertex{p, n, {}};
    });
    // Squeeze the capsule into a unit-tall box (the renderer's size stretches it back); the
    // normals take the inverse squeeze so that they stay at right angles to the surface.
    const float h = straight + 1;
    // For height 2, straight is 1 and h is 2: the top pole at y = 1 comes down to 0.5. h is at
    // least 1, so the division is sound.
    for (Vertex& v : mesh.vertices) {
        v.position.y /= h;
        v.normal = glm::normalize(glm::vec3(v.normal.x, v.normal.y * h, v.normal.z));
    }
    mesh.orientTriangles();
    return mesh;
}

MeshData plane() {
    MeshData mesh;
    addGrid(mesh, 1, 1, [](glm::vec2 uv) { return Vertex{{uv.x - 0.5f, 0, uv.y - 0.5f}, {0, 1, 0}, {}}; });
    mesh.orientTriangles();
    return mesh;
}

// Both counts are raised to 2 before use, so heightAt must answer for columns 0 and 1 and rows 0
// and 1 even when fewer were asked for. It is called five times per vertex.
MeshData heightField(int columns, int rows, const std::function<float(int, int)>& heightAt) {
    columns = std::max(columns, 2);
    rows = std::max(rows, 2);
    MeshData mesh;
    // A neighbour beyond the border reads the border sample, so heightAt never sees an index
    // outside the field.
    auto h = [&](int c, int r) {
        return heightAt(std::clamp(c, 0, columns - 1), std::clamp(r, 0, rows - 1));
    };
    const float dx = 1.0f / static_cast<float>(columns - 1), dz = 1.0f / static_cast<float>(rows - 1);
    addGrid(mesh, columns - 1, rows - 1, [&](glm::vec2 uv) {
        // One vertex stands on each sample, so uv maps back to a whole column and row.
        const int c = static_cast<int>(std::lround(uv.x * (columns - 1)));
        const int r = static_cast<int>(std::lround(uv.y * (rows - 1)));
        // The normal from the slopes to the neighbours, in the unit field's own proportions.
        const glm::vec3 n = glm::normalize(glm::vec3((h(c - 1, r) - h(c + 1, r)) / (2 * dx), 1,
                                                     (h(c, r - 1) - h(c, r + 1)) / (2 * dz)));
        return Vertex{{uv.x, h(c, r), uv.y}, n, {}};
    });
    mesh.orientTriangles();
    return mesh;
}

}  // namespace meshes
}  // namespace platform
