/*
 * Turns a scalar field into a triangle mesh in three passes over a regular grid. The first stores
 * the field at every sample, the second puts a vertex in each cell whose corners differ in sign,
 * and the third joins those vertices with quads across the crossed grid edges. The passes must run
 * in this order, because the quads look their vertices up in the table the second pass fills. A
 * value of exactly zero counts as outside in both later passes, so they agree on where the surface
 * runs.
 */
#include "platform/model/surface_nets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

struct Grid {
    glm::ivec3 samples{0};
    glm::vec3 low{0};
    glm::vec3 step{0};
    std::vector<float> values;

    // x runs fastest, then y, then z; the filling loops nest the same way, so they write memory in
    // order.
    int index(int x, int y, int z) const { return (z * samples.y + y) * samples.x + x; }
    float at(int x, int y, int z) const { return values[static_cast<std::size_t>(index(x, y, z))]; }
    glm::vec3 point(int x, int y, int z) const { return low + step * glm::vec3(x, y, z); }
};

// The cube's corners by bit (x = 1, y = 2, z = 4) and its twelve edges as corner pairs.
constexpr std::array<std::array<int, 2>, 12> kEdges = {{{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                                         {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}}};

glm::vec3 gradient(const std::function<float(glm::vec3)>& field, glm::vec3 p, float e) {
    // Central differences along each axis. The division by 2e is left out because only the
    // direction is kept. Where the field is flat there is no direction, and straight up stands in
    // to avoid dividing by zero.
    const glm::vec3 g(field(p + glm::vec3(e, 0, 0)) - field(p - glm::vec3(e, 0, 0)),
                      field(p + glm::vec3(0, e, 0)) - field(p - glm::vec3(0, e, 0)),
                      field(p + glm::vec3(0, 0, e)) - field(p - glm::vec3(0, 0, e)));
    const float length = glm::length(g);
    return length > 1e-12f ? g / length : glm::vec3(0, 1, 0);
}

}  // namespace

MeshData meshSurface(const std::function<float(glm::vec3)>& field, glm::vec3 low, glm::vec3 high, float cell) {
    MeshData mesh;
    const glm::vec3 span = high - low;
    // Written as negated comparisons so that NaN is turned away too, along with zero, negative or
    // inverted sizes. The caller gets an empty mesh.
    if (!(cell > 0) || !(span.x > 0) || !(span.y > 0) || !(span.z > 0)) return mesh;
    // A span of 10 with a cell of 0.01 would need 1001 samples, so the cell grows to 10 / 127,
    // about 0.079.
    cell = std::max({cell, span.x / (kMaxSurfaceSamples - 1), span.y / (kMaxSurfaceSamples - 1),
                     span.z / (kMaxSurfaceSamples - 1)});

    Grid grid;
    grid.low = low;
    grid.samples = glm::max(glm::ivec3(glm::ceil(span / cell)) + 1, glm::ivec3(2));
    // The step is fitted to the box so the last sample lies on its high face. A span of 1 with a
    // cell of 0.3 gives 5 samples and a step of 0.25.
    grid.step = span / glm::vec3(grid.samples - 1);
    grid.values.resize(static_cast<std::size_t>(grid.samples.x) * grid.samples.y * grid.samples.z);
    // This dominates the cost: a grid of 128 samples per axis calls the field about 2.1 million
    // times.
    for (int z = 0; z < grid.samples.z; ++z)
        for (int y = 0; y < grid.samples.y; ++y)
            for (int x = 0; x < grid.samples.x; ++x)
                grid.values[static_cast<std::size_t>(grid.index(x, y, z))] = field(grid.point(x, y, z));

    // One vertex per cell the surface passes through, numbered by the cell's low corner.
    const glm::ivec3 cells = grid.samples - 1;
    // -1 marks a cell without a vertex. There is one cell fewer than samples on each axis, hence
    // the separate index function.
    std::vector<std::int32_t> vertexOf(static_cast<std::size_t>(cells.x) * cells.y * cells.z, -1);
    const auto cellIndex = [&cells](int x, int y, int z) { return (z * cells.y + y) * cells.x + x; };
    const float normalStep = 0.5f * std::min({grid.step.x, grid.step.y, grid.step.z});
    for (int z = 0; z < cells.z; ++z)
        for (int y = 0; y < cells.y; ++y)
            for (int x = 0; x < cells.x; ++x) {
                std::array<float, 8> value;
                int inside = 0;
                for (int c = 0; c < 8; ++c) {
                    value[c] = grid.at(x + (c & 1), y + ((c >> 1) & 1), z + ((c >> 2) & 1));
                    inside += value[c] < 0;
                }
                if (inside == 0 || inside == 8) continue;
                glm::vec3 sum(0);
                int crossings = 0;
                for (const auto& [a, b] : kEdges) {
                    if ((value[a] < 0) == (value[b] < 0)) continue;
                    // The signs differ here, so the divisor can't be zero. Values of -1 and 3 give
                    // t = 0.25, a quarter of the way from a to b.
                    const float t = value[a] / (value[a] - value[b]);
                    const glm::vec3 pa(a & 1, (a >> 1) & 1, (a >> 2) & 1), pb(b & 1, (b >> 1) & 1, (b >> 2) & 1);
                    sum += pa + (pb - pa) * t;
                    ++crossings;
                }
                // Mixed corners guarantee at least one crossed edge, so crossings is not zero. The
                // average is in cell units from 0 to 1 and is scaled by the step.
                const glm::vec3 position = grid.point(x, y, z) + grid.step * (sum / static_cast<float>(crossings));
                vertexOf[static_cast<std::size_t>(cellIndex(x, y, z))] = static_cast<std::int32_t>(mesh.vertices.size());
                mesh.vertices.push_back({position, gradient(field, position, normalStep), {}});
            }

    // A quad across every grid edge the surface crosses, joining the four cells round it.
    const auto quadAcross = [&](int axis, int x, int y, int z) {
        const glm::ivec3 u = axis == 0 ? glm::ivec3(0, 1, 0) : glm::ivec3(1, 0, 0);
        const glm::ivec3 v = axis == 2 ? glm::ivec3(0, 1, 0) : glm::ivec3(0, 0, 1);
        const glm::ivec3 p(x, y, z);
        // The cells go round the edge in a ring, so splitting the quad along the diagonal from
        // corner 0 to corner 2 gives two triangles that don't overlap.
        const std::array<glm::ivec3, 4> around = {p - u - v, p - v, p, p - u};
        std::array<std::uint32_t, 4> corner;
        for (int i = 0; i < 4; ++i) {
            const glm::ivec3 c = around[i];
            // An edge on the box's boundary lacks some of its four cells. It gets no quad, which
            // is why the surface is open there.
            if (glm::any(glm::lessThan(c, glm::ivec3(0))) || glm::any(glm::greaterThanEqual(c, cells))) return;
            const std::int32_t vertex = vertexOf[static_cast<std::size_t>(cellIndex(c.x, c.y, c.z))];
            if (vertex < 0) return;
            corner[i] = static_cast<std::uint32_t>(vertex);
        }
        mesh.indices.insert(mesh.indices.end(), {corner[0], corner[1], corner[2], corner[0], corner[2], corner[3]});
    };
    for (int z = 0; z < grid.samples.z; ++z)
        for (int y = 0; y < grid.samples.y; ++y)
            for (int x = 0; x < grid.samples.x; ++x) {
                const bool here = grid.at(x, y, z) < 0;
                // Each edge is tested once, from its low end, so no quad is made twice.
                if (x + 1 < grid.samples.x && here != (grid.at(x + 1, y, z) < 0)) quadAcross(0, x, y, z);
                if (y + 1 < grid.samples.y && here != (grid.at(x, y + 1, z) < 0)) quadAcross(1, x, y, z);
                if (z + 1 < grid.samples.z && here != (grid.at(x, y, z + 1) < 0)) quadAcross(2, x, y, z);
            }
    // The quads above are wound without regard to which end of the edge is inside, so the facing
    // is settled here, once all vertices and normals exist.
    mesh.orientTriangles();
    return mesh;
}

}  // namespace platform
