/*
 * Answers how high the ground is, from either a stored grid or Perlin noise. heightAt() turns a
 * position into grid coordinates and blends four results of sample(), which picks the source by
 * the same size test that rows() uses. That test has to stay the same in both, or row numbers
 * would not fit the grid.
 */
#include "platform/render/terrain.h"

#include <stb_perlin.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {

int Terrain::columns() const { return std::max(resolution, 2); }

int Terrain::rows() const {
    // With 65 columns, 200 stored heights make 3 rows and the last 5 are ignored; fewer than 130
    // give a square of 65 rows.
    const int c = columns();
    if (heights.size() >= static_cast<std::size_t>(c) * 2) return static_cast<int>(heights.size()) / c;
    return c;
}

float Terrain::sample(int column, int row) const {
    const int c = columns();
    column = std::clamp(column, 0, c - 1);
    row = std::clamp(row, 0, rows() - 1);
    if (heights.size() >= static_cast<std::size_t>(c) * 2) {
        const float h = heights[static_cast<std::size_t>(row) * c + column];
        return std::isfinite(h) ? std::clamp(h, 0.0f, 1.0f) : 0.0f;
    }
    if (hills <= 0) return 0;
    const float x = static_cast<float>(column) / (c - 1) * 4, z = static_cast<float>(row) / (rows() - 1) * 4;
    const float n = stb_perlin_fbm_noise3(x, static_cast<float>(seed % 256) * 0.37f, z, 2.0f, 0.5f, 4);
    return std::clamp(0.5f + 0.5f * n * std::min(hills, 4.0f), 0.0f, 1.0f);
}

float Terrain::heightAt(float x, float z) const {
    if (!(size.x > 0) || !(size.z > 0)) return 0;
    const float fx = std::clamp(x / size.x, 0.0f, 1.0f) * (columns() - 1);
    const float fz = std::clamp(z / size.z, 0.0f, 1.0f) * (rows() - 1);
    // On the far edge c is the last column; sample() clamps c + 1 back to it.
    const int c = static_cast<int>(fx), r = static_cast<int>(fz);
    const float tx = fx - c, tz = fz - r;
    const float near = sample(c, r) * (1 - tx) + sample(c + 1, r) * tx;
    const float far = sample(c, r + 1) * (1 - tx) + sample(c + 1, r + 1) * tx;
    return (near * (1 - tz) + far * tz) * size.y;
}

std::uint64_t Terrain::shapeVersion() const {
    std::size_t h = std::hash<int>()(resolution) ^ (std::hash<float>()(hills) << 1) ^ (std::hash<int>()(seed) << 2);
    for (float v : heights) h = h * 1099511628211ull ^ std::hash<float>()(v);
    return h;
}

}  // namespace platform
