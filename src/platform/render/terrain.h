#pragma once
// Terrain: a height field over the ground from its object's position to +X by size.x and
// +Z by size.z, rising up to size.y. Heights are fractions of size.y in rows of
// `resolution` samples along X (row 0 at the near edge, z = 0). Without heights the
// ground is shaped by smooth noise of `hills` strength (0 flat).

#include "platform/render/renderer.h"

#include <cstdint>
#include <vector>

namespace platform {

class Terrain : public Renderer {
public:
    glm::vec3 size{100, 10, 100};
    int resolution = 65;
    std::vector<float> heights;
    float hills = 0;
    int seed = 0;

    // The samples along each side in use (at least 2), and the height at a sample in
    // fractions of size.y; both from `heights` when they fill the grid, else from the noise.
    int columns() const;
    int rows() const;
    float sample(int column, int row) const;
    // The ground's height in world units above the object at a point given relative to
    // it; the edge's height outside the field.
    float heightAt(float x, float z) const;
    // Changes whenever a field that shapes the ground does; the drawn mesh follows it.
    std::uint64_t shapeVersion() const;
};

}  // namespace platform
