#pragma once
// MeshData: triangles on the CPU — positions, normals, texture coordinates and a colour
// per corner that tints the material (white on the primitives) — and the
// primitive shapes the game's models are built from. Every primitive fits a 1 × 1 × 1 box
// centred on its origin (the plane lies in it at y = 0, facing up), so a renderer's size
// scales it to its bounding box. Triangles are front-facing when their corners run
// anticlockwise on the screen (+X right, +Y up, +Z forward).

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
    glm::vec4 color{1};
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle

    std::size_t triangleCount() const { return indices.size() / 3; }
    // Turns every triangle so that it faces the way its corners' normals point.
    void orientTriangles();
};

namespace meshes {

MeshData box();
// segments round the equator, rings from pole to pole (kept at least 3 and 2).
MeshData sphere(int segments = 16, int rings = 12);
MeshData cylinder(int segments = 16);
// Base at y = -0.5, apex at y = +0.5.
MeshData cone(int segments = 16);
// A capsule of diameter 1 whose total height is `height` (at least 1), centred.
MeshData capsule(float height, int segments = 16, int rings = 6);
MeshData plane();
// A height field over x in [0, 1] and z in [0, 1] (the corner at the origin), with
// `columns` × `rows` samples from heightAt(column, row) in [0, 1] (at least 2 × 2).
MeshData heightField(int columns, int rows, const std::function<float(int column, int row)>& heightAt);

}  // namespace meshes
}  // namespace platform
