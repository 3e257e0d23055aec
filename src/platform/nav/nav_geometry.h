#pragma once
// NavGeometry: the walkable world as a soup of triangles in world space, gathered from a
// level's terrain and its solid colliders, from which a navigation mesh is built.

#include <glm/glm.hpp>

#include <vector>

namespace platform {

class GameObject;

struct NavGeometry {
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle

    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    bool empty() const { return triangles.empty(); }
    int addVertex(glm::vec3 p);
    void addTriangle(int a, int b, int c);
    void clear();
    // The box around every vertex; zero-sized when there are none.
    void bounds(glm::vec3& low, glm::vec3& high) const;
};

// Adds the terrain and every solid collider on `root` and the objects below it that are
// shown (or all of them, with `hiddenToo`): terrain as its height grid, boxes as boxes,
// spheres and capsules as upright eight-sided prisms round them. Triggers and disabled
// colliders are left out.
void collectNavGeometry(const GameObject& root, NavGeometry& out, bool hiddenToo = false);

}  // namespace platform
